#pragma once
// Draws a UiDrawList over the frame in the order given. Every command becomes quads in one vertex
// stream; consecutive quads that sample the same texture share a draw call. Solid quads and text
// both sample the glyph atlas (solids its white block), so panels and their labels batch together.
// Text is laid out in window pixels at the scaled font size, so it stays crisp at any window size.
#include "platform/render/FontCache.h"
#include "platform/render/FrameStats.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiDrawList.h"

#include <memory>
#include <string_view>
#include <vector>

namespace s30 {

class UiRenderer {
public:
    static std::unique_ptr<UiRenderer> Create(GlApi api, TextureCache& textures, FontCache& fonts,
                                              std::string& error);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Blends the list over the bound framebuffer of the given size.
    void Draw(const UiDrawList& list, const CanvasTransform& canvas, glm::ivec2 size, FrameStats& stats);
    // Rasterises a text's glyphs at a window pixel size ahead of its first draw, while the atlas has
    // room for them.
    void PrepareText(std::string_view text, float pixelSize);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        uint8_t colour[4];
    };
    struct Batch {
        GLuint texture;
        uint32_t firstQuad;
        uint32_t quadCount;
    };
    UiRenderer(std::unique_ptr<ShaderProgram> program, TextureCache& textures, FontCache& fonts);
    // False when the atlas had to be cleared part-way, which spoils the glyphs already placed.
    bool Build(const UiDrawList& list, const CanvasTransform& canvas, bool mayEvict);
    void AddQuad(const UiQuad& quad, const CanvasTransform& canvas);
    void AddText(const UiText& text, const CanvasTransform& canvas, bool mayEvict);
    void Push(GLuint texture, const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& colour);
    void EnsureIndices(uint32_t quads);

    std::unique_ptr<ShaderProgram> program;
    TextureCache& textures;
    FontCache& fonts;
    GlyphAtlas atlas;
    GlyphCache glyphs;
    GLint viewportUniform = -1;
    GLuint sampler = 0;
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    uint32_t indexedQuads = 0;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    // What the vertices were made from.
    struct Drawn {
        bool valid = false;
        UiDrawList list;
        CanvasTransform canvas;
        unsigned generation = 0;
    };
    Drawn drawn;
};

} // namespace s30
