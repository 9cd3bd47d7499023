#pragma once
// Draws a SceneView: opaque items sorted by material texture and mesh (so state changes are few)
// and front to back within them (so hidden pixels are rejected before shading), then blended items
// back to front. Items whose bounding sphere lies outside the view are
// not drawn, and each item is lit only by the point lights whose range reaches its bounds.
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
        uint8_t lights; // bit i: frame light i reaches the item
    };
    SceneRenderer(std::unique_ptr<ShaderProgram> program, MeshCache& meshes, TextureCache& textures);
    void SetFrameUniforms(const SceneView& view, const glm::mat4& viewProjection);
    void ChooseLights(const SceneView& view);
    uint8_t LightsReaching(const glm::vec4& worldSphere) const;
    void SetItemLights(uint8_t lights);
    void DrawQueued(const Queued& queued, FrameStats& stats);

    std::unique_ptr<ShaderProgram> program;
    MeshCache& meshes;
    TextureCache& textures;
    Uniforms uniforms{};
    GLuint sampler = 0;
    std::vector<Queued> opaque;
    std::vector<Queued> blended;
    std::vector<const PointLight*> candidates;
    size_t lightCount = 0;
    glm::vec4 lightPositionRange[SceneView::maxPointLights]{};
    glm::vec3 lightColour[SceneView::maxPointLights]{};
    int boundLights = -1;
    GLuint boundVao = 0;
    GLuint boundTexture = 0;
};

} // namespace s30
