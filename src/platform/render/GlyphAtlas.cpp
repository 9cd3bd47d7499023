/*
 * Packs glyph rectangles left to right on shelves stacked down one square texture. Callers take a
 * rectangle from Allocate and pass it to Upload; single glyphs are never freed, so space comes
 * back only through Clear, which makes every rectangle handed out earlier invalid.
 */
#include "platform/render/GlyphAtlas.h"

#include <vector>

namespace s30 {
namespace {
// WhiteUv is the point where these four texels meet, so linear filtering there blends only full
// coverage.
constexpr int whiteBlock = 2;
}

GlyphAtlas::GlyphAtlas(int size) : size(size) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<unsigned char> clear(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
    // Rows are tightly packed bytes; the default alignment of 4 would misread widths that are not
    // multiples of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    // Coverage is the only channel stored; sampled, it reads as white with that coverage in alpha,
    // so the UI shader treats glyphs like any RGBA sprite.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Clear();
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture);
}

void GlyphAtlas::Clear() {
    const std::vector<unsigned char> white(whiteBlock * whiteBlock, 255);
    Upload({0, 0, whiteBlock, whiteBlock}, white.data());
    shelfX = whiteBlock + padding;
    shelfY = 0;
    shelfHeight = whiteBlock;
    // The constructor clears too, so the count is already 1 when the first glyph arrives.
    ++generation;
}

std::optional<glm::ivec4> GlyphAtlas::Allocate(int width, int height) {
    if (width <= 0 || height <= 0 || width > size || height > size) {
        return std::nullopt;
    }
    // A 10x12 glyph placed first goes to (3, 0) and moves shelfX to 14; if nothing taller follows,
    // the next shelf starts at y 13.
    if (shelfX + width > size) {
        shelfY += shelfHeight + padding;
        shelfX = 0;
        shelfHeight = 0;
    }
    // The shelf position is kept on failure, so a shorter glyph may still fit later.
    if (shelfY + height > size) {
        return std::nullopt;
    }
    const glm::ivec4 rect{shelfX, shelfY, width, height};
    shelfX += width + padding;
    if (height > shelfHeight) {
        shelfHeight = height;
    }
    return rect;
}

void GlyphAtlas::Upload(const glm::ivec4& rect, const unsigned char* coverage) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.z, rect.w, GL_RED, GL_UNSIGNED_BYTE, coverage);
}

} // namespace s30
