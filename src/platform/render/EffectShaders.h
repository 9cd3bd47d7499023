#pragma once
// GLSL of the effects pass, without a version line (ShaderProgram adds the dialect's). Quads come
// in world space with their colour premultiplied; fog fades them out with distance like the
// surfaces behind them, by the same start and span as the lit program's.
#include <string_view>

namespace s30::shaders {

inline constexpr std::string_view effectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uFog; // start, 1 / span, 1 when on
out vec2 vUv;
out vec4 vColour;
void main() {
    float fog = uFog.z * clamp((distance(aPosition, uEye) - uFog.x) * uFog.y, 0.0, 1.0);
    vColour = aColour * (1.0 - fog);
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr std::string_view effectFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 outColour;
void main() {
    vec4 texel = texture(uAtlas, vUv);
    outColour = vec4(vColour.rgb * texel.rgb, vColour.a * texel.a);
}
)";

} // namespace s30::shaders
