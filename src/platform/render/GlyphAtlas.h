#pragma once
// One single-channel texture that text glyphs' coverage is packed into on shelves, with a small
// fully covered block at its corner so solid UI quads sample it too and batch with text. Sampled,
// it reads as white with the coverage in alpha; the vertex colour tints it. When full, the owner clears it
// (every glyph is dropped, the white block stays) and the generation count goes up so stale layouts can be
// noticed.
#include "platform/render/GlHeaders.h"
#include <glm/glm.hpp>
#include <optional>

namespace s30 {

class GlyphAtlas {
public:
    explicit GlyphAtlas(int size = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // A free rectangle (x, y, width, height) in atlas pixels, or nothing when it does not fit.
    std::optional<glm::ivec4> Allocate(int width, int height);
    // One byte of coverage per pixel, rows of rect.z bytes.
    void Upload(const glm::ivec4& rect, const unsigned char* coverage);
    void Clear();

    GLuint Texture() const { return texture; }
    int Size() const { return size; }
    unsigned Generation() const { return generation; }
    glm::vec2 WhiteUv() const { return glm::vec2(1.0f) / static_cast<float>(size); }

private:
    static constexpr int padding = 1; // keeps linear filtering from bleeding between glyphs

    int size;
    GLuint texture = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
    unsigned generation = 0;
};

} // namespace s30
