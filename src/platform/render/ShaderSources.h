#pragma once
// GLSL bodies of the renderer's programs, without a version line (ShaderProgram adds the dialect's).
// The lit program shades per pixel in linear light: Lambert from the sun and from POINT_LIGHTS
// point lights (the renderer builds it for a few counts up to eight), a little Blinn-Phong
// specular from the sun, contact darkening near the ground, a filmic curve and gamma encoding,
// then distance fog mixed in display space toward the sky's gradient along the view ray, so
// distant surfaces meet the sky behind them. Unlit surfaces keep their colour as given. The sky
// program fills the background with the gradient, the sun's glow and soft value-noise clouds; both
// programs take the shared skyColour text first. Without a sky the zenith equals the horizon (the fog
// colour), so the fog is flat. The sky is built with and without its clouds (CLOUDS 1 or 0).
#include <string_view>

namespace s30::shaders {

inline constexpr std::string_view skyColour = R"(
uniform vec3 uToSun;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyZenith;
uniform vec3 uSkyGlow;

// Display-space colours seen along a unit direction: the gradient alone (what fog fades into; the
// glow is left out there, as it matters only high up, where fogged surfaces rarely are) and the
// whole sky.
vec3 SkyGradient(vec3 direction) {
    float up = clamp(direction.y, 0.0, 1.0);
    return mix(uSkyHorizon, uSkyZenith, up * (2.0 - up));
}
vec3 SkyColour(vec3 direction) {
    float s = max(dot(direction, uToSun), 0.0);
    float s8 = s * s; s8 *= s8; s8 *= s8;
    float s64 = s8 * s8; s64 *= s64; s64 *= s64;
    float s2048 = s64 * s64; s2048 *= s2048; s2048 *= s2048; s2048 *= s2048; s2048 *= s2048;
    // A wide haze, a halo, and the disc about three degrees across.
    return SkyGradient(direction) + uSkyGlow * (0.1 * s8 + 0.16 * s64 + s2048);
}
)";

inline constexpr std::string_view skyVertex = R"(
uniform vec3 uRayForward;
uniform vec3 uRayRight; // scaled to the view's half width at unit distance
uniform vec3 uRayUp;    // and to its half height
out vec3 vRay;
void main() {
    // One triangle covering the screen, at the far plane.
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vRay = uRayForward + corner.x * uRayRight + corner.y * uRayUp;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr std::string_view skyFragment = R"(
in vec3 vRay;
layout(location = 0) out vec4 outColour;
uniform vec4 uClouds; // colour, cover (0: no clouds)

// Value noise from a cheap hash: four lookups an octave, smooth between lattice points.
float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = p - i;
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), f.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), f.x), f.y);
}

void main() {
    vec3 direction = normalize(vRay);
    vec3 colour = SkyColour(direction);
#if CLOUDS
    // Software GL runs both sides of a branch, so a clear sky takes the program built without this.
    if (direction.y > 0.0) {
        // Clouds on a flat layer overhead: seen nearer the horizon they stretch and thin out.
        vec2 p = direction.xz / (direction.y + 0.15) * 1.3;
        float n = 0.65 * Noise(p) + 0.35 * Noise(p * 2.7 + vec2(5.2, 1.3));
        float edge = 1.0 - uClouds.w;
        float cloud = smoothstep(edge, edge + 0.3, n) * smoothstep(0.0, 0.25, direction.y);
        colour = mix(colour, uClouds.rgb, cloud * 0.85);
    }
#endif
    outColour = vec4(min(colour, vec3(1.0)), 1.0);
}
)";

inline constexpr std::string_view litVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr std::string_view litFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
layout(location = 0) out vec4 outColour;
uniform vec4 uColour;
uniform vec3 uEmissive;
uniform vec2 uUvScale;
uniform int uTextured;
uniform int uUnlit;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
#if POINT_LIGHTS > 0
uniform vec4 uPointPositionRange[POINT_LIGHTS]; // position, 1 / range
uniform vec3 uPointColour[POINT_LIGHTS];
#endif
uniform vec3 uFog; // start, 1 / (end - start), enabled
uniform vec3 uGround; // height, 1 / reach, strength (0 when off)

// Gamma 2 instead of 2.2: a square and a square root cost a fraction of pow() on software GL.
vec3 ToLinear(vec3 c) { return c * c; }
vec3 ToDisplay(vec3 c) {
    vec3 curved = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
    return sqrt(curved);
}
float Specular(vec3 n, vec3 toViewer, vec3 toLight) {
    float s = max(dot(n, normalize(toLight + toViewer)), 0.0);
    s *= s; s *= s; s *= s; s *= s; s *= s; // s^32 by squaring
    return s * 0.25;
}

void main() {
    vec4 base = uColour * vColour;
    if (uTextured == 1) {
        base *= texture(uTexture, vUv * uUvScale);
    }
    vec3 eye = uCameraPosition - vWorld;
    float eyeSquared = max(dot(eye, eye), 1e-8);
    float inverseEye = inversesqrt(eyeSquared);
    float distance = eyeSquared * inverseEye;
    vec3 toViewer = eye * inverseEye;
    vec3 display;
    if (uUnlit == 1) {
        display = clamp(base.rgb + uEmissive, 0.0, 1.0);
    } else {
        vec3 albedo = ToLinear(base.rgb);
        vec3 n = normalize(vNormal);
        n = gl_FrontFacing ? n : -n;
        float sun = max(dot(n, uToSun), 0.0);
        float open = 1.0 - uGround.z * (1.0 - abs(n.y)) * clamp(1.0 - (vWorld.y - uGround.x) * uGround.y, 0.0, 1.0);
        vec3 linear = albedo * uAmbient * open + uSunColour * (albedo * (sun * open) + (sun > 0.0 ? Specular(n, toViewer, uToSun) : 0.0));
#if POINT_LIGHTS > 0
        // Point lights are diffuse only; the slots hold just the lights that reach this item (unused
        // ones are black). A constant count lets the loop unroll to fixed uniform slots: indexing
        // the arrays by a loop variable costs software GL a load per pixel lane.
        for (int i = 0; i < POINT_LIGHTS; ++i) {
            vec3 toLight = uPointPositionRange[i].xyz - vWorld;
            float squared = max(dot(toLight, toLight), 1e-8);
            float inverseDistance = inversesqrt(squared);
            float fade = clamp(1.0 - squared * inverseDistance * uPointPositionRange[i].w, 0.0, 1.0);
            linear += uPointColour[i] * (albedo * (fade * fade * max(dot(n, toLight), 0.0) * inverseDistance));
        }
#endif
        display = ToDisplay(linear + ToLinear(uEmissive));
    }
    float fog = uFog.z * clamp((distance - uFog.x) * uFog.y, 0.0, 1.0);
    display = mix(display, SkyGradient(-toViewer), fog);
    outColour = vec4(display, base.a);
}
)";

inline constexpr std::string_view uiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr std::string_view uiFragment = R"(
in vec2 vUv;
in vec4 vColour;
layout(location = 0) out vec4 outColour;
uniform sampler2D uTexture;
void main() {
    outColour = vColour * texture(uTexture, vUv);
}
)";

} // namespace s30::shaders
