#pragma once
// Draws a frame's effect quads (see EffectQuad.h) after the scene's blended items: all of them in
// one draw call from one streamed vertex buffer and the one atlas texture, so a fight's hundreds of
// sparks, puffs and holes cost the software renderer one state change and one call. Quads beyond
// kMaxQuads are dropped (the effect pools never hold that many).
#include "platform/render/GlHeaders.h"
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/ImageData.h"
#include "platform/render/EffectQuad.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"

namespace s30 {

class TextureCache;

class EffectsPass {
public:
    static constexpr std::size_t kMaxQuads = 4096;

    // Nullptr with error set when the program does not build.
    static std::unique_ptr<EffectsPass> Create(GlApi api, TextureCache& textures, std::string& error);
    ~EffectsPass();
    EffectsPass(const EffectsPass&) = delete;
    EffectsPass& operator=(const EffectsPass&) = delete;

    // Draws the quads into the bound framebuffer, tested against its depth when `depthTested`;
    // leaves blending off, depth testing on, depth writes on, no vertex array bound. Returns the
    // draw calls made (0 or 1).
    unsigned Draw(const std::vector<EffectQuad>& quads, const SceneView& view,
                  const glm::mat4& viewProjection, bool depthTested);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        uint8_t colour[4];
    };
    EffectsPass(std::unique_ptr<ShaderProgram> program, TextureCache& textures);

    std::unique_ptr<ShaderProgram> program;
    TextureCache& textures;
    ImageData atlas;
    GLint viewProjectionUniform = -1;
    GLint eyeUniform = -1;
    GLint fogUniform = -1;
    GLint atlasUniform = -1;
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::vector<Vertex> vertices;
};

} // namespace s30
