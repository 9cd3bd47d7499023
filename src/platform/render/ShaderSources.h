#pragma once
// GLSL bodies of the renderer's programs, without a version line (ShaderProgram adds the dialect's).
// The lit program shades per pixel in linear light: Lambert from the sun and up to eight point
// lights, a little Blinn-Phong specular from the sun, a filmic curve and gamma encoding, then distance fog
// mixed in display space so distant surfaces meet the clear colour exactly. Unlit surfaces keep their colour
// as given.
#include <string_view>

namespace s30::shaders {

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
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColour[8];
uniform vec3 uFogColour;
uniform vec3 uFog; // start, 1 / (end - start), enabled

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
    vec3 display;
    if (uUnlit == 1) {
        display = clamp(base.rgb + uEmissive, 0.0, 1.0);
    } else {
        vec3 albedo = ToLinear(base.rgb);
        vec3 n = normalize(vNormal);
        n = gl_FrontFacing ? n : -n;
        vec3 toViewer = normalize(uCameraPosition - vWorld);
        float sun = max(dot(n, uToSun), 0.0);
        vec3 linear = albedo * uAmbient + uSunColour * (albedo * sun + (sun > 0.0 ? Specular(n, toViewer, uToSun) : 0.0));
        // Point lights are diffuse only; the list holds just the lights that reach this item.
        for (int i = 0; i < 8; ++i) {
            if (i >= uPointCount) {
                break;
            }
            vec3 toLight = uPointPositionRange[i].xyz - vWorld;
            float distance = length(toLight);
            float fade = clamp(1.0 - distance / uPointPositionRange[i].w, 0.0, 1.0);
            linear += uPointColour[i] * (albedo * (fade * fade * max(dot(n, toLight), 0.0) / max(distance, 1e-4)));
        }
        display = ToDisplay(linear + ToLinear(uEmissive));
    }
    float fog = uFog.z * clamp((length(uCameraPosition - vWorld) - uFog.x) * uFog.y, 0.0, 1.0);
    outColour = vec4(mix(display, uFogColour, fog), base.a);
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
