#pragma once
// Draws a SceneView: opaque items in bands of depth, nearest first (so hidden pixels are rejected
// before shading), sorted within a band by program, material texture and mesh (so state changes
// are few), then the sky behind them, then blended items back to front. Each cluster of an item's
// mesh (see MeshClusters.h) is culled, lit and sorted on its own. Nothing is drawn that could not
// show: pieces outside the view, wholly beyond the fog's end (they would be exactly the sky's
// colour), or smaller than a pixel. Each piece is lit only by the point lights whose range reaches
// its bounds, with the lit program built for the fewest lights that hold them. Then the effect
// quads in one call, the view model (the weapon in hand) over a cleared depth buffer with its own
// field of view, and the flash at its muzzle.
#include "platform/render/EffectsPass.h"
#include "platform/render/FrameStats.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/MeshCache.h"
#include "platform/render/SceneView.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureCache.h"

#include <array>
#include <memory>

namespace s30 {

class SceneRenderer {
public:
    // Compiles nothing yet: the programs are built by WarmUp, one a call, or all at once by the
    // first Draw that has something to draw, so a first picture of only UI waits for none of them.
    static std::unique_ptr<SceneRenderer> Create(GlApi api, MeshCache& meshes, TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears and draws into the bound framebuffer of the given size. A program that does not build
    // is reported once on standard error, and from then on only the clear is drawn.
    void Draw(const SceneView& view, glm::ivec2 size, FrameStats& stats);
    // Builds the next program not yet built and draws with it once in each state a frame uses it in,
    // into a small target of the frame's formats (SceneRendererWarmUp.cpp), so the driver makes its
    // per-state code now rather than in the first frame that needs it. False once all are built.
    bool WarmUp();
    bool Ready() const { return builtParts == kParts; }

private:
    struct Uniforms {
        GLint model, normalMatrix, viewProjection, colour, emissive, uvScale, textured, unlit, texture;
        GLint cameraPosition, sunColour, ambient, pointPositionRange, pointColour, fog, ground;
        GLint toSun, skyHorizon, skyZenith, skyGlow;
    };
    // The lit program built for one number of point lights, with what was last set on it.
    struct LitProgram {
        std::unique_ptr<ShaderProgram> program;
        Uniforms uniforms{};
        int lightSlots = 0;
        const DrawItem* boundItem = nullptr;
        int boundLights = -1;
    };
    struct SkyUniforms {
        GLint rayForward, rayRight, rayUp, toSun, skyHorizon, skyZenith, skyGlow, clouds;
    };
    struct SkyProgram {
        std::unique_ptr<ShaderProgram> program;
        SkyUniforms uniforms{};
    };
    struct Queued {
        const DrawItem* item;
        const GpuMesh* mesh;
        const MeshCluster* cluster;
        GLuint texture;
        float depth;
        int band;        // of depth, nearest first
        uint8_t lights;  // bit i: frame light i reaches the piece
        uint8_t program; // index into lit
    };
    // What every piece of a frame is tested against before it is queued.
    struct Sieve {
        std::array<glm::vec4, 6> frustum;
        glm::vec3 eye;
        glm::vec3 forward;
        float fogEnd;          // where fog is full; infinite without fog
        float pixelsPerRadian; // a sphere of radius r at distance d spans about 2 r / d of these
    };
    // The lit programs, by rising light slots, then the sky's two (clear, clouded), then the effects
    // pass.
    static constexpr int kLitPrograms = 5;
    static constexpr int kSkyPart = kLitPrograms;
    static constexpr int kEffectsPart = kSkyPart + 2;
    static constexpr int kParts = kEffectsPart + 1;

    SceneRenderer(GlApi api, MeshCache& meshes, TextureCache& textures);
    bool BuildPart(int part, std::string& error);
    // Builds every part not yet built; false (reported once) when one does not build.
    bool FinishBuilding();
    void WarmDraw(int part);
    void Queue(const DrawItem& item, const GpuMesh& mesh, const Sieve& sieve, FrameStats& stats);
    void SetFrameUniforms(const Uniforms& u, const SceneView& view, const glm::mat4& viewProjection);
    void DrawSky(const SceneView& view, const glm::quat& rotation, float tanHalfFov, float aspect);
    void ChooseLights(const SceneView& view);
    uint8_t LightsReaching(const glm::vec3& centre, const glm::vec3& halfSize) const;
    void SetItemLights(LitProgram& lit, uint8_t lights);
    void DrawQueued(const Queued& queued, FrameStats& stats);
    // The blended queue, back to front, without writing depth.
    void DrawBlended(FrameStats& stats);
    // The held weapon's pass (SceneRendererViewModel.cpp): depth cleared, its own projection.
    void DrawViewModel(const SceneView& view, const glm::quat& rotation, float aspect, FrameStats& stats);

    GlApi api;
    int builtParts = 0;
    bool broken = false;
    std::vector<LitProgram> lit;           // by rising light slots, the last with maxPointLights
    std::array<SkyProgram, 2> skyVariants; // a clear sky, and one with clouds
    std::unique_ptr<EffectsPass> effects;
    MeshCache& meshes;
    TextureCache& textures;
    GLuint sampler = 0;
    GLuint skyVao = 0; // attribute-free: the sky's corners come from gl_VertexID
    std::vector<Queued> opaque;
    std::vector<Queued> blended;
    std::vector<const PointLight*> candidates;
    size_t lightCount = 0;
    glm::vec4 lightPositionRange[SceneView::maxPointLights]{};
    glm::vec3 lightColour[SceneView::maxPointLights]{};
    int boundProgram = -1;
    GLuint boundVao = 0;
    GLuint boundTexture = 0;
    GLenum boundFrontFace = GL_CCW;
    // What WarmDraw draws with: made at the first warm draw, let go after the last.
    std::unique_ptr<FrameTarget> warmTarget;
    MeshId warmMesh;
    ImageData warmImage;
};

} // namespace s30
