/*
 * Turns a list of effect quads into one indexed draw. Create builds the shader program first and
 * constructs the pass only if that succeeds; the constructor then looks up the uniforms and
 * records the index buffer and vertex layout in a vertex array. Each Draw rebuilds the corners on
 * the CPU, uploads them, sets its own blend and depth state, and afterwards sets fixed values
 * rather than whatever the caller had before. The GL context must be current for all of this,
 * destruction included.
 */
#include "platform/render/EffectsPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/EffectAtlas.h"
#include "platform/render/EffectShaders.h"
#include "platform/render/TextureCache.h"

namespace s30 {

namespace {

// Rounds a value in [0, 1] to a byte, so 0.5 becomes 128. NaN and both infinities become 0 before
// the clamp, because a NaN would pass through it and lround has no defined result for one.
uint8_t Byte(float v) {
    return uint8_t(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255.0f));
}

} // namespace

std::unique_ptr<EffectsPass> EffectsPass::Create(GlApi api, TextureCache& textures, std::string& error) {
    auto program = ShaderProgram::Build(api, shaders::effectVertex, shaders::effectFragment, error);
    if (!program) {
        return nullptr;
    }
    return std::unique_ptr<EffectsPass>(new EffectsPass(std::move(program), textures));
}

// The cache is held by reference and must outlive the pass. The atlas image is drawn once here and
// kept, since each Draw asks the cache for its texture.
EffectsPass::EffectsPass(std::unique_ptr<ShaderProgram> built, TextureCache& cache)
    : program(std::move(built)), textures(cache), atlas(EffectAtlas::Make()) {
    viewProjectionUniform = program->Uniform("uViewProjection");
    eyeUniform = program->Uniform("uEye");
    fogUniform = program->Uniform("uFog");
    atlasUniform = program->Uniform("uAtlas");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vao);
    // Every quad is two triangles over its four corners; the pattern never changes.
    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        // Quad q owns vertices 4q to 4q + 3, so quad 1 is indexed 4, 5, 6 and 4, 6, 7. The last
        // quad, 4095, ends at vertex 16383.
        const auto base = uint16_t(q * 4);
        indices.insert(indices.end(), {base, uint16_t(base + 1), uint16_t(base + 2), base, uint16_t(base + 2),
                                       uint16_t(base + 3)});
    }
    // The vertex array remembers this binding, so it must be bound first; Draw then gets the
    // indices just by binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    // The pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment. Draw can
    // therefore replace the buffer's contents without describing the layout again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, colour)));
    glBindVertexArray(0);
    static_assert(kMaxQuads * 4 <= 65536, "quad corners are numbered in 16 bits");
}

EffectsPass::~EffectsPass() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vao);
}

unsigned EffectsPass::Draw(const std::vector<EffectQuad>& quads, const SceneView& view,
                           const glm::mat4& viewProjection, bool depthTested) {
    const std::size_t count = std::min(quads.size(), kMaxQuads);
    if (count == 0) {
        return 0;
    }
    vertices.clear();
    vertices.reserve(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const EffectQuad& q = quads[i];
        const glm::vec4 rect = EffectAtlas::Rect(q.cell);
        const uint8_t c[4] = {Byte(q.colour.r), Byte(q.colour.g), Byte(q.colour.b), Byte(q.colour.a)};
        // Counter-clockwise from the bottom left; culling is off, so either facing shows.
        const glm::vec3 corners[4] = {q.centre - q.right - q.up, q.centre + q.right - q.up,
                                      q.centre + q.right + q.up, q.centre - q.right + q.up};
        // The rectangle is left, top, right, bottom, with top at the image's first row, so the two
        // lower corners take rect.w and the upper two rect.y.
        const glm::vec2 uvs[4] = {{rect.x, rect.w}, {rect.z, rect.w}, {rect.z, rect.y}, {rect.x, rect.y}};
        for (int k = 0; k < 4; ++k) {
            vertices.push_back({corners[k], uvs[k], {c[0], c[1], c[2], c[3]}});
        }
    }
    const GLuint texture = textures.Get(atlas);
    glUseProgram(program->Id());
    glUniformMatrix4fv(viewProjectionUniform, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(eyeUniform, 1, glm::value_ptr(view.camera.position));
    const Fog& fog = view.fog;
    // The shader multiplies by 1 / span: fog from 50 to 150 gives 0.01, so a point 100 away is
    // half faded. The floor of 0.001 keeps an empty or reversed span from dividing by zero or
    // turning negative.
    glUniform3f(fogUniform, fog.start, 1.0f / std::max(fog.end - fog.start, 1e-3f),
                fog.enabled ? 1.0f : 0.0f);
    glUniform1i(atlasUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // A fresh store each frame: the driver need not wait for the last frame's draw.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    if (depthTested) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_SHORT, nullptr);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // Depth writes must come back on, because clearing the depth buffer obeys this mask too.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return 1;
}

} // namespace s30
