#pragma once

// GLSL ES 3.00 sources of the renderer's three programs.
namespace platform::shaders {

inline constexpr int kMaxPointLights = 8;

inline constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec3 aNormal0;
layout(location = 8) in vec3 aNormal1;
layout(location = 9) in vec3 aNormal2;
layout(location = 10) in vec4 aColor;
layout(location = 11) in vec4 aEmission;  // rgb, roughness
layout(location = 12) in vec4 aParams;    // uv scale xy, the lamps that reach it as bits in z
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vEmission;
flat out int vLights;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vUv = aUv * aParams.xy;
    vColor = aColor;
    vEmission = aEmission;
    vLights = int(aParams.z);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vEmission;
flat in int vLights;
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
uniform vec4 uSpotPositionRange;
uniform vec4 uSpotDirectionCos;  // direction, cosine of the outer half angle
uniform vec3 uSpotColor;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, end; start >= end turns fog off
uniform int uFlat;       // outline hulls: plain colour
out vec4 fragColor;

// Inverse square, eased to exactly zero at the range so lights can be skipped beyond it.
float falloff(float d2, float range) {
    float q = d2 / (range * range);
    float x = clamp(1.0 - q * q, 0.0, 1.0);
    return x * x / (1.0 + d2);
}

vec3 shade(vec3 l, vec3 colour, vec3 n, vec3 v, float roughness) {
    float diffuse = dot(n, l);
    if (diffuse <= 0.0) return vec3(0.0);
    float shininess = mix(96.0, 4.0, roughness);
    float specular = pow(max(dot(n, normalize(l + v)), 0.0), shininess) * (1.0 - roughness) * 0.6;
    return colour * (diffuse + specular);
}

void main() {
    if (uFlat == 1) { fragColor = vec4(vColor.rgb, 1.0); return; }
    vec3 albedo = vColor.rgb * texture(uTexture, vUv).rgb;
    vec3 n = normalize(vNormal);
    vec3 toEye = uEye - vWorld;
    vec3 v = normalize(toEye);
    float roughness = vEmission.a;
    vec3 light = uAmbient;
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        if ((vLights & (1 << i)) == 0) continue;
        vec3 d = uPointPositionRange[i].xyz - vWorld;
        float d2 = dot(d, d);
        float range = uPointPositionRange[i].w;
        if (d2 >= range * range) continue;
        light += shade(d * inversesqrt(d2), uPointColor[i], n, v, roughness) * falloff(d2, range);
    }
    if (uSpotPositionRange.w > 0.0 && (vLights & 256) != 0) {
        vec3 d = uSpotPositionRange.xyz - vWorld;
        float d2 = dot(d, d);
        vec3 l = d * inversesqrt(max(d2, 1e-8));
        float cone = smoothstep(uSpotDirectionCos.w, mix(uSpotDirectionCos.w, 1.0, 0.25), dot(-l, uSpotDirectionCos.xyz));
        if (cone > 0.0 && d2 < uSpotPositionRange.w * uSpotPositionRange.w)
            light += shade(l, uSpotColor, n, v, roughness) * falloff(d2, uSpotPositionRange.w) * cone;
    }
    vec3 colour = albedo * light + vEmission.rgb;
    if (uFogRange.x < uFogRange.y) {
        float f = clamp((length(toEye) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        colour = mix(colour, uFogColor, f);
    }
    fragColor = vec4(colour, 1.0);
}
)";

inline constexpr const char* kScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kPostFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform float uVignette;
uniform float uChromatic;
out vec4 fragColor;
void main() {
    vec2 fromCentre = vUv - 0.5;
    vec3 colour;
    if (uChromatic > 0.0) {
        // Red and blue slide apart towards the edges, more the farther from the centre.
        vec2 shift = fromCentre * dot(fromCentre, fromCentre) * uChromatic * 0.12;
        colour = vec3(texture(uScene, vUv - shift).r, texture(uScene, vUv).g, texture(uScene, vUv + shift).b);
    } else {
        colour = texture(uScene, vUv).rgb;
    }
    if (uVignette > 0.0) {
        float r = length(fromCentre) * 1.41421;
        colour *= 1.0 - uVignette * smoothstep(0.35, 1.1, r);
    }
    fragColor = vec4(colour, 1.0);
}
)";

inline constexpr const char* kGammaFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uFrame;
uniform float uInverseGamma;
out vec4 fragColor;
void main() {
    vec3 colour = texture(uFrame, vUv).rgb;
    fragColor = vec4(pow(colour, vec3(uInverseGamma)), 1.0);
}
)";

inline constexpr const char* kQuadVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kQuadFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace platform::shaders
