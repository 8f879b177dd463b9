#pragma once

namespace platform::window::shaders {

// Ambient, directional and point lights are worked out per vertex: the models are low-poly and
// a software rasteriser cannot afford them at every pixel. Only spot lights (the torch) are
// per pixel, as their cone must show on a big flat wall. Both stages are compiled twice, with
// and without WITH_SPOTS: a software rasteriser runs both sides of a branch, so the common case
// must not carry the spot-light code at all, and without spots the whole colour, fog included,
// is made per vertex, leaving each pixel one value to take in.
inline constexpr const char* kLitVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform float uInflate;
uniform int uTwoSided;  // flat shapes: lit the same from either side
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uDirectionalDir[2];
uniform vec3 uDirectionalColor[2];  // black where there is no such light
uniform int uPointCount;
uniform vec4 uPointPosition[4];  // xyz, range
uniform vec3 uPointColor[4];
uniform vec2 uFogRange;
#ifdef WITH_SPOTS
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLight;
out float vFog;
#else
uniform vec4 uColor;
uniform int uUnlit;
uniform vec3 uFogColor;
out vec4 vColor;
#endif

float Facing(float cosine) { return uTwoSided == 1 ? abs(cosine) : max(cosine, 0.0); }

vec3 Point(vec4 p, vec3 color, vec3 w, vec3 n) {
    vec3 d = p.xyz - w;
    float squared = dot(d, d);
    float fall = clamp(1.0 - squared / (p.w * p.w), 0.0, 1.0);
    return color * fall * fall * (0.25 + 0.75 * Facing(dot(n, d * inversesqrt(max(squared, 1e-8)))));
}

void main() {
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 w = (uModel * vec4(aPosition, 1.0)).xyz + n * uInflate;
    vec3 light = uAmbient + uDirectionalColor[0] * Facing(dot(n, -uDirectionalDir[0])) +
                 uDirectionalColor[1] * Facing(dot(n, -uDirectionalDir[1]));
    if (uPointCount > 0) light += Point(uPointPosition[0], uPointColor[0], w, n);
    if (uPointCount > 1) light += Point(uPointPosition[1], uPointColor[1], w, n);
    if (uPointCount > 2) light += Point(uPointPosition[2], uPointColor[2], w, n);
    if (uPointCount > 3) light += Point(uPointPosition[3], uPointColor[3], w, n);
    float fog = clamp((length(w - uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.01), 0.0, 1.0);
#ifdef WITH_SPOTS
    vWorld = w;
    vNormal = n;
    vLight = light;
    vFog = fog;
#else
    vec3 c = uUnlit == 0 ? uColor.rgb * light : uColor.rgb;
    vColor = vec4(mix(c, uFogColor, fog * fog), uColor.a);
#endif
    gl_Position = uViewProjection * vec4(w, 1.0);
}
)";

inline constexpr const char* kLitFragmentBody = R"(
out vec4 outColor;
#ifdef WITH_SPOTS
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLight;
in float vFog;
uniform vec4 uColor;
uniform int uUnlit;
uniform int uSpotCount;
uniform vec4 uSpotPosition[2];  // xyz, range
uniform vec3 uSpotDir[2];
uniform vec3 uSpotColor[2];
uniform vec2 uSpotCone[2];  // cos outer, cos inner
uniform vec3 uFogColor;

// Constant indices only: a software rasteriser turns a variable index into a slow gather.
vec3 Spot(vec4 p, vec3 direction, vec3 color, vec2 cone, vec3 n) {
    vec3 d = p.xyz - vWorld;
    float squared = dot(d, d);
    vec3 l = d * inversesqrt(max(squared, 1e-8));
    float fall = clamp(1.0 - squared / (p.w * p.w), 0.0, 1.0);
    float reach = fall * fall * smoothstep(cone.x, cone.y, dot(-l, direction));
    return color * reach * (0.25 + 0.75 * max(dot(n, l), 0.0));
}

void main() {
    vec3 c = uColor.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 light = vLight + Spot(uSpotPosition[0], uSpotDir[0], uSpotColor[0], uSpotCone[0], n);
        if (uSpotCount > 1) light += Spot(uSpotPosition[1], uSpotDir[1], uSpotColor[1], uSpotCone[1], n);
        c *= light;
    }
    outColor = vec4(mix(c, uFogColor, vFog * vFog), uColor.a);
}
#else
in vec4 vColor;
void main() { outColor = vColor; }
#endif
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
