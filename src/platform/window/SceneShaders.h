#pragma once

namespace platform::window::shaders {

inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform float uInflate;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 w = (uModel * vec4(aPosition, 1.0)).xyz + n * uInflate;
    vWorld = w;
    vNormal = n;
    gl_Position = uViewProjection * vec4(w, 1.0);
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform int uUnlit;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDir[2];
uniform vec3 uDirectionalColor[2];
uniform int uLocalCount;
uniform vec3 uLocalPosition[8];
uniform vec3 uLocalDir[8];
uniform vec3 uLocalColor[8];
uniform vec3 uLocalShape[8];  // range, cos outer, cos inner
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;
void main() {
    vec3 c = uColor.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 light = uAmbient;
        for (int i = 0; i < uDirectionalCount; ++i)
            light += uDirectionalColor[i] * max(dot(n, -uDirectionalDir[i]), 0.0);
        for (int i = 0; i < uLocalCount; ++i) {
            vec3 d = uLocalPosition[i] - vWorld;
            float dist = length(d);
            vec3 l = d / max(dist, 1e-4);
            float fall = clamp(1.0 - dist / uLocalShape[i].x, 0.0, 1.0);
            float reach = fall * fall;
            if (uLocalShape[i].y > -1.5)
                reach *= smoothstep(uLocalShape[i].y, uLocalShape[i].z, dot(-l, uLocalDir[i]));
            light += uLocalColor[i] * reach * (0.25 + 0.75 * max(dot(n, l), 0.0));
        }
        c *= light;
    }
    float f = clamp((length(vWorld - uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.01), 0.0, 1.0);
    outColor = vec4(mix(c, uFogColor, f * f), uColor.a);
}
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
