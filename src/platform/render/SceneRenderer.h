#pragma once
// Draws a SceneView: opaque items sorted by material texture and mesh (so state changes are few)
// and front to back within them (so hidden pixels are rejected before shading), then blended items
// back to front.
#include "platform/render/FrameStats.h"
#include "platform/render/MeshCache.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureCache.h"

#include <memory>

namespace s30 {

class SceneRenderer {
public:
    // Nullptr with error set when the program does not build.
    static std::unique_ptr<SceneRenderer> Create(GlApi api, MeshCache& meshes, TextureCache& textures,
                                                 std::string& error);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears and draws into the bound framebuffer of the given size.
    void Draw(const SceneView& view, glm::ivec2 size, FrameStats& stats);

private:
    struct Uniforms {
        GLint model, normalMatrix, viewProjection, colour, emissive, uvScale, textured, unlit, texture;
        GLint cameraPosition, toSun, sunColour, ambient, pointCount, pointPositionRange, pointColour;
        GLint fogColour, fog;
    };
    struct Queued {
        const DrawItem* item;
        const GpuMesh* mesh;
        GLuint texture;
        float depth;
    };
    SceneRenderer(std::unique_ptr<ShaderProgram> program, MeshCache& meshes, TextureCache& textures);
    void SetFrameUniforms(const SceneView& view, const glm::mat4& viewProjection);
    void DrawQueued(const Queued& queued, FrameStats& stats);

    std::unique_ptr<ShaderProgram> program;
    MeshCache& meshes;
    TextureCache& textures;
    Uniforms uniforms{};
    GLuint sampler = 0;
    std::vector<Queued> opaque;
    std::vector<Queued> blended;
    GLuint boundVao = 0;
    GLuint boundTexture = 0;
};

} // namespace s30
