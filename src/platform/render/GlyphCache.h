#pragma once
// Glyph bitmaps by (pixel size, character), rasterised by SDL_ttf on first use and packed into
// the atlas. A glyph's bitmap is cropped to its ink; its offset places it from the pen position
// and the line's top. When the atlas is full the cache may evict everything and start again.
#include "platform/render/GlyphAtlas.h"

#include <cstdint>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace s30 {

struct Glyph {
    glm::ivec4 atlasRect{0}; // width 0: nothing to draw (a space)
    glm::ivec2 offset{0};
};

class GlyphCache {
public:
    explicit GlyphCache(GlyphAtlas& atlas) : atlas(atlas) {}

    // Nullptr when the glyph cannot be placed: the atlas is full and eviction was not allowed
    // (or the glyph is larger than the whole atlas).
    const Glyph* Get(TTF_Font* font, int pixelSize, char32_t c, bool mayEvict);

private:
    std::optional<Glyph> Rasterise(TTF_Font* font, char32_t c, bool mayEvict);

    GlyphAtlas& atlas;
    std::unordered_map<uint64_t, Glyph> glyphs;
};

} // namespace s30
