/*
 * Holds the GLSL text for the mesh, full-screen and 2D quad passes, with the constants the C++
 * side shares with it. Lit meshes are shaded in linear light and, when uStore is 1, written as a
 * square root that kPostFragment squares again before tone mapping and sRGB encoding.
 * kScreenVertex supplies the uv that the post and gamma fragments read. The range 2.0 and the lamp
 * count 8 are written out again inside the shader strings, so a change here must be made there
 * too.
 */
#pragma once

#include <algorithm>
#include <cmath>

// GLSL ES 3.00 sources of the renderer's three programs.
namespace platform::shaders {

// Also the length of the lamp arrays and the loop bound in kLitFragment. Lamps take bits 0 to 7 of
// the instance's light mask and the spot takes the next one, 256, so a ninth lamp would collide
// with the spot's bit.
inline constexpr int kMaxPointLights = 8;

// The scene buffer keeps sqrt(linear / kStoredRange): eight bits then hold the
// dark end finely and light up to twice white for the tone curve to roll off.
inline constexpr float kStoredRange = 2.0f;
// The C++ twin of the shader's sqrt(colour / 2.0), for colours that reach the scene buffer without
// passing through it. 0.5 is stored as sqrt(0.25) = 0.5, 2 and above as 1, zero and below as 0.
inline float StoreLinear(float v) { return v <= 0 ? 0 : std::sqrt(std::min(v / kStoredRange, 1.0f)); }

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
layout(location = 12) in vec4 aParams;    // uv scale xy, the lamps that reach it as bits in z, rim light in w
layout(location = 13) in vec4 aLight;     // baked light, a = 1 where there is some
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec2 uFogRange;  // start, end; start >= end turns fog off
uniform float uUseBaked;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vEmission;
out vec4 vLight;
out float vFog;
flat out int vLights;
flat out float vRim;
void main() {
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(aNormal0, aNormal1, aNormal2) * aNormal;
    vUv = aUv * aParams.xy;
    vColor = aColor;
    vEmission = aEmission;
    vLights = int(aParams.z);
    vRim = aParams.w;
    vLight = vec4(aLight.rgb, aLight.a * uUseBaked);
    // Per vertex: the house's surfaces are cut fine enough for the fog to pass between their corners unseen.
    vFog = uFogRange.x < uFogRange.y ? clamp((distance(uEye, world.xyz) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) : 0.0;
    gl_Position = uViewProjection * world;
}
)";

// Baked light replaces the ambient term; lamps and spot add to either. A lamp counts only if its
// mask bit is set and the point lies inside its range: at distance 2 with range 4, q is 0.25, x is
// 0.9375 and falloff gives about 0.176. A lamp with shade 1 drops to 0.12 for surfaces level with
// or above it and reaches full strength once l.y is 0.5. Fog is mixed in while the colour is still
// linear, so the square root must stay last. Flat hulls skip texture, light and fog.
inline constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vEmission;
in vec4 vLight;
in float vFog;
flat in int vLights;
flat in float vRim;
uniform sampler2D uTexture;
uniform vec3 uEye;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec4 uPointColor[8];  // rgb, shade
uniform vec4 uSpotPositionRange;
uniform vec4 uSpotDirectionCos;  // direction, cosine of the outer half angle
uniform vec3 uSpotColor;
uniform vec3 uFogColor;
uniform int uFlat;       // outline hulls: plain colour
uniform int uStore;      // 1: into the scene buffer, in the form the final pass reads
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
    if (uFlat == 1) { fragColor = vec4(uStore == 1 ? sqrt(vColor.rgb / 2.0) : vColor.rgb, 1.0); return; }
    vec4 texel = texture(uTexture, vUv);
    vec3 albedo = vColor.rgb * texel.rgb;
    vec3 n = normalize(vNormal);
    vec3 toEye = uEye - vWorld;
    vec3 v = normalize(toEye);
    float roughness = vEmission.a;
    vec3 light = vLight.a > 0.0 ? vLight.rgb : uAmbient;
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        if ((vLights & (1 << i)) == 0) continue;
        vec3 d = uPointPositionRange[i].xyz - vWorld;
        float d2 = dot(d, d);
        float range = uPointPositionRange[i].w;
        if (d2 >= range * range) continue;
        vec3 l = d * inversesqrt(d2);
        float down = mix(1.0, 0.12 + 0.88 * smoothstep(0.0, 0.5, l.y), uPointColor[i].w);
        light += shade(l, uPointColor[i].rgb, n, v, roughness) * (falloff(d2, range) * down);
    }
    if (uSpotPositionRange.w > 0.0 && (vLights & 256) != 0) {
        vec3 d = uSpotPositionRange.xyz - vWorld;
        float d2 = dot(d, d);
        vec3 l = d * inversesqrt(max(d2, 1e-8));
        float cone = smoothstep(uSpotDirectionCos.w, 1.0, dot(-l, uSpotDirectionCos.xyz));
        // The player's own light: a soft, matte glow, wrapped a little round the edges, no highlight.
        if (cone > 0.0 && d2 < uSpotPositionRange.w * uSpotPositionRange.w)
            light += uSpotColor * (max(dot(n, l), 0.0) * 0.7 + 0.3) * falloff(d2, uSpotPositionRange.w) * cone;
    }
    vec3 colour = albedo * light + vEmission.rgb;
    if (vRim > 0.0) {
        float edge = 1.0 - max(dot(n, v), 0.0);
        colour += vRim * edge * edge * edge * vec3(0.3, 0.34, 0.42);
    }
    colour = mix(colour, uFogColor, vFog);
    fragColor = vec4(uStore == 1 ? sqrt(colour / 2.0) : colour, vColor.a * texel.a);
}
)";

// Needs no vertex attributes, just a draw of three vertices: ids 0, 1 and 2 give p = (0,0), (2,0)
// and (0,2), hence corners (-1,-1), (3,-1) and (-1,3). The part inside the screen gets uv from 0
// to 1.
inline constexpr const char* kScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    // One triangle that covers the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The order matters: stored values are squared back to linear, then tone mapped, then sRGB
// encoded, and the vignette darkens the encoded colour. In the tone curve linear 1 passes the toe
// unchanged and the shoulder brings it to 0.55 + 0.45 / 2 = 0.775; larger values approach 1
// without reaching it. The vignette's r is 0 at the centre and about 1 in the corners, where
// strength 1 leaves roughly 5% of the colour. Without chromatic shift one texture read replaces
// three.
inline constexpr const char* kPostFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform float uVignette;
uniform float uChromatic;
out vec4 fragColor;

// Back from the scene buffer's stored form to linear light.
vec3 stored(vec2 uv) {
    vec3 s = texture(uScene, uv).rgb;
    return s * s * 2.0;
}

// Tone curve: a toe that sinks the faintest light into black, so the dark stays dark after the sRGB step
// lifts it; the middle as it is; and a soft shoulder that rolls twice white into white, so lamps and bulbs
// glow instead of clipping flat.
vec3 toneCurve(vec3 c) {
    const float toe = 0.012, knee = 0.55;
    c = c * c / (c + toe) * (1.0 + toe);
    vec3 over = max(c - knee, 0.0);
    return min(c, knee) + over / (1.0 + over / (1.0 - knee));
}

// The sRGB curve to within a step of 8 bits, from square roots: far cheaper than pow on a software rasteriser.
vec3 linearToSrgb(vec3 c) {
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return clamp(0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3, 0.0, 1.0);
}

void main() {
    vec2 fromCentre = vUv - 0.5;
    vec3 colour;
    if (uChromatic > 0.0) {
        // Red and blue slide apart towards the edges, more the farther from the centre.
        vec2 shift = fromCentre * dot(fromCentre, fromCentre) * uChromatic * 0.12;
        colour = vec3(stored(vUv - shift).r, stored(vUv).g, stored(vUv + shift).b);
    } else {
        colour = stored(vUv);
    }
    colour = linearToSrgb(toneCurve(colour));
    if (uVignette > 0.0) {
        float r = length(fromCentre) * 1.41421;
        colour *= 1.0 - uVignette * smoothstep(0.35, 1.1, r);
    }
    fragColor = vec4(colour, 1.0);
}
)";

// Works on the encoded colour, so black and white stay put and only the tones between them move:
// with uInverseGamma 0.5, 0.25 becomes 0.5. At 1 the frame is unchanged.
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

// Positions share uScreen's units, with the origin at the bottom left and y upwards: x = 200 on a
// width of 800 lands at -0.5. uScreen must not be zero.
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

// The vertex colour tints the texel and scales its alpha; over a white, opaque texel the quad
// shows its plain colour.
inline constexpr const char* kQuadFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace platform::shaders
