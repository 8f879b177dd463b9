#pragma once

namespace platform::window::shaders {

// Every lit mesh is drawn by one of a few builds of the same source, chosen by the preset:
//
// - the per-vertex build (no PER_PIXEL): ambient, directional and point lights are worked out
//   per vertex, as the models are low-poly and a software rasteriser cannot afford them at every
//   pixel; only spot lights (the torch) are per pixel, with WITH_SPOTS, as their cone must show
//   on a big flat wall. A software rasteriser runs both sides of a branch, so the common case
//   must not carry the spot-light code at all: each pixel takes one value. Nor does it carry the
//   surface patterns: a texel a pixel, looked up or worked out, costs a software rasteriser a
//   third more frame time, which is the whole of its budget.
// - the per-pixel build (PER_PIXEL): every light at every pixel with a highlight by roughness,
//   in linear light with a tone map and sRGB output; with SHADOWS, the sun and the torch look up
//   their shadow maps.
//
// The surface pattern is projected on the mesh's own box, scaled to its size, so a wall of any
// length tiles evenly and a door's grain swings with the door.
inline constexpr const char* kLitVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aOcclusion;  // baked: 1 open, towards 0 in a corner
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uScale;     // the model's size along its own axes
uniform vec2 uSurface;   // layer of the pattern, metres per repeat
uniform float uInflate;
uniform int uTwoSided;   // flat shapes: lit the same from either side
uniform vec3 uEye;
uniform vec2 uFogRange;
out vec3 vUv;  // pattern u, v, layer
out float vFog;
#ifdef PER_PIXEL
out vec3 vWorld;
out vec3 vNormal;
out float vOcclusion;
#else
uniform vec3 uAmbient;
uniform vec3 uDirectionalDir[2];
uniform vec3 uDirectionalColor[2];  // black where there is no such light
uniform int uPointCount;
uniform vec4 uPointPosition[4];  // xyz, range
uniform vec3 uPointColor[4];
uniform vec4 uColor;
uniform int uUnlit;
uniform vec3 uFogColor;
#ifdef WITH_SPOTS
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLight;
#endif
out vec4 vColor;

float Facing(float cosine) { return uTwoSided == 1 ? abs(cosine) : max(cosine, 0.0); }

vec3 Point(vec4 p, vec3 color, vec3 w, vec3 n) {
    vec3 d = p.xyz - w;
    float squared = dot(d, d);
    float fall = clamp(1.0 - squared / (p.w * p.w), 0.0, 1.0);
    return color * fall * fall * (0.25 + 0.75 * Facing(dot(n, d * inversesqrt(max(squared, 1e-8)))));
}
#endif

vec2 BoxProjection(vec3 p, vec3 n) {
    vec3 a = abs(n);
    if (a.x > a.y && a.x > a.z) return p.zy;
    if (a.y > a.z) return p.xz;
    return p.xy;
}

void main() {
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 w = (uModel * vec4(aPosition, 1.0)).xyz + n * uInflate;
    float distance = length(w - uEye);
    vUv = vec3(BoxProjection(aPosition * uScale, aNormal) / uSurface.y, uSurface.x);
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.01), 0.0, 1.0);
    vFog = fog * fog;
#ifdef PER_PIXEL
    vWorld = w;
    vNormal = n;
    vOcclusion = aOcclusion;
#else
    vec3 light = uDirectionalColor[0] * Facing(dot(n, -uDirectionalDir[0])) +
                 uDirectionalColor[1] * Facing(dot(n, -uDirectionalDir[1]));
    if (uPointCount > 0) light += Point(uPointPosition[0], uPointColor[0], w, n);
    if (uPointCount > 1) light += Point(uPointPosition[1], uPointColor[1], w, n);
    if (uPointCount > 2) light += Point(uPointPosition[2], uPointColor[2], w, n);
    if (uPointCount > 3) light += Point(uPointPosition[3], uPointColor[3], w, n);
    // A corner hides some of what the lamps and the sun send, and none of the light that fills
    // the room: that is what the brightness setting gives a dark level.
    light = uAmbient + light * (0.4 + 0.6 * aOcclusion);
#ifdef WITH_SPOTS
    vWorld = w;
    vNormal = n;
    vLight = light;
    vColor = uColor;
#else
    // Fogged here too, so each pixel takes one value.
    vec3 c = uUnlit == 0 ? uColor.rgb * light : uColor.rgb;
    vColor = vec4(mix(c, uFogColor, vFog), uColor.a);
#endif
#endif
    gl_Position = uViewProjection * vec4(w, 1.0);
}
)";

inline constexpr const char* kLitFragmentBody = R"(
out vec4 outColor;
in vec3 vUv;
in float vFog;
uniform sampler2DArray uSurfaces;
uniform vec3 uFogColor;
// The patterns are stored around 0.8 so that bright seams fit: their mean is the tint itself.
const float kDetailGain = 1.25;

float Detail() { return texture(uSurfaces, vUv).r * kDetailGain; }

#if defined(PER_PIXEL) || defined(WITH_SPOTS)
in vec3 vWorld;
in vec3 vNormal;
uniform int uUnlit;
uniform int uSpotCount;
uniform vec4 uSpotPosition[2];  // xyz, range
uniform vec3 uSpotDir[2];
uniform vec3 uSpotColor[2];
uniform vec2 uSpotCone[2];  // cos outer, cos inner

// Constant indices only: a software rasteriser turns a variable index into a slow gather.
vec3 Spot(vec4 p, vec3 direction, vec3 color, vec2 cone, vec3 n, float lit) {
    vec3 d = p.xyz - vWorld;
    float squared = dot(d, d);
    vec3 l = d * inversesqrt(max(squared, 1e-8));
    float fall = clamp(1.0 - squared / (p.w * p.w), 0.0, 1.0);
    float reach = fall * fall * smoothstep(cone.x, cone.y, dot(-l, direction));
    return color * reach * (0.25 + 0.75 * max(dot(n, l), 0.0) * lit);
}
#endif

#ifdef PER_PIXEL
in float vOcclusion;
uniform vec4 uColor;
uniform float uRoughness;
uniform int uTwoSided;
uniform vec3 uEye;
uniform vec3 uAmbient;
uniform vec3 uDirectionalDir[2];
uniform vec3 uDirectionalColor[2];
uniform int uPointCount;
uniform vec4 uPointPosition[4];
uniform vec3 uPointColor[4];
uniform float uExposure;
uniform vec3 uShelterMin, uShelterMax;  // a closed box the sun enters only by its openings

// Inside the box, clear of its sides, where the outer faces of the walls and of a closed door
// stand in the sun; floors lie on its bottom.
float Sheltered() {
    vec3 lo = uShelterMin + vec3(0.02, -0.01, 0.02), hi = uShelterMax - 0.02;
    return all(greaterThan(vWorld, lo)) && all(lessThan(vWorld, hi)) ? 1.0 : 0.0;
}
#ifdef SHADOWS
uniform sampler2DShadow uSunShadow;
uniform sampler2DShadow uSpotShadow;
uniform mat4 uSunMatrix;
uniform mat4 uSpotMatrix;
uniform int uSunShadowOn;
uniform int uSpotShadowOn;

// `beyond`: the light where the map does not reach.
float Shadowed(sampler2DShadow map, mat4 toMap, vec3 n, float texel, float beyond) {
    vec4 p = toMap * vec4(vWorld + n * 0.04, 1.0);
    vec3 s = p.xyz / p.w * 0.5 + 0.5;
    if (s.x <= 0.0 || s.y <= 0.0 || s.x >= 1.0 || s.y >= 1.0 || s.z >= 1.0) return beyond;
    // Four filtered taps: soft edges at no more than a few texels' cost.
    float sum = texture(map, s + vec3(-texel, -texel, 0)) + texture(map, s + vec3(texel, -texel, 0)) +
                texture(map, s + vec3(-texel, texel, 0)) + texture(map, s + vec3(texel, texel, 0));
    return sum * 0.25;
}
#endif

float Facing(float cosine) { return uTwoSided == 1 ? abs(cosine) : max(cosine, 0.0); }

// A soft highlight whose size and strength follow the roughness.
float Highlight(vec3 n, vec3 l, vec3 v) {
    float shininess = mix(80.0, 6.0, uRoughness);
    return pow(max(dot(n, normalize(l + v)), 0.0), shininess) * (1.0 - uRoughness) * 0.6;
}

vec3 Point(vec4 p, vec3 color, vec3 n, vec3 v) {
    vec3 d = p.xyz - vWorld;
    float squared = dot(d, d);
    vec3 l = d * inversesqrt(max(squared, 1e-8));
    float fall = clamp(1.0 - squared / (p.w * p.w), 0.0, 1.0);
    float facing = Facing(dot(n, l));
    return color * fall * fall * (0.25 + 0.75 * facing + Highlight(n, l, v) * facing);
}

vec3 ToneMap(vec3 c) {
    c *= uExposure;
    return clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
    float detail = Detail();
    vec3 albedo = pow(uColor.rgb, vec3(2.2)) * detail;
    vec3 c = albedo;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 v = normalize(uEye - vWorld);
        float sun = 1.0 - Sheltered(), torch = 1.0;
#ifdef SHADOWS
        if (uSunShadowOn == 1) sun = Shadowed(uSunShadow, uSunMatrix, n, 1.0 / 2048.0, sun);
        if (uSpotShadowOn == 1) torch = Shadowed(uSpotShadow, uSpotMatrix, n, 1.0 / 1024.0, 1.0);
#endif
        vec3 light = uAmbient;
        vec3 shine = vec3(0.0);
        vec3 l0 = -uDirectionalDir[0], l1 = -uDirectionalDir[1];
        light += uDirectionalColor[0] * Facing(dot(n, l0)) * sun;
        shine += uDirectionalColor[0] * Highlight(n, l0, v) * sun * step(0.0, dot(n, l0));
        light += uDirectionalColor[1] * Facing(dot(n, l1));
        if (uPointCount > 0) light += Point(uPointPosition[0], uPointColor[0], n, v);
        if (uPointCount > 1) light += Point(uPointPosition[1], uPointColor[1], n, v);
        if (uPointCount > 2) light += Point(uPointPosition[2], uPointColor[2], n, v);
        if (uPointCount > 3) light += Point(uPointPosition[3], uPointColor[3], n, v);
        if (uSpotCount > 0) light += Spot(uSpotPosition[0], uSpotDir[0], uSpotColor[0], uSpotCone[0], n, torch);
        if (uSpotCount > 1) light += Spot(uSpotPosition[1], uSpotDir[1], uSpotColor[1], uSpotCone[1], n, 1.0);
        // A corner hides some of what the lamps and the sun send, and none of the light that
        // fills the room: that is what the brightness setting gives a dark level.
        light = uAmbient + (light - uAmbient) * (0.4 + 0.6 * vOcclusion);
        c = albedo * light + shine;
    } else {
        // What glows is brighter than what is lit: it blooms a little past white.
        c *= 1.6;
    }
    c = mix(c, uFogColor, vFog);
    outColor = vec4(pow(ToneMap(c), vec3(1.0 / 2.2)), uColor.a);
}
#elif defined(WITH_SPOTS)
in vec3 vLight;
in vec4 vColor;

void main() {
    vec3 c = vColor.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 light = vLight + Spot(uSpotPosition[0], uSpotDir[0], uSpotColor[0], uSpotCone[0], n, 1.0);
        if (uSpotCount > 1) light += Spot(uSpotPosition[1], uSpotDir[1], uSpotColor[1], uSpotCone[1], n, 1.0);
        c *= light;
    }
    outColor = vec4(mix(c, uFogColor, vFog), vColor.a);
}
#else
in vec4 vColor;
void main() { outColor = vColor; }
#endif
)";

// Depth only, from a light: the shadow maps.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModel;
void main() { gl_Position = uLightModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

inline constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 outColor;
void main() {
    float r = dot(vCorner, vCorner);
    if (r > 1.0) discard;
    outColor = vec4(vColor.rgb, vColor.a * (1.0 - r));
}
)";

}  // namespace platform::window::shaders
