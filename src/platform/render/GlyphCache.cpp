/*
 * Looks glyphs up by size and character and, on a miss, renders one, crops it to its ink and
 * uploads the coverage to the atlas. The atlas generation links the two stores: a change during
 * rasterising means the rectangles remembered so far are stale. Returned pointers stay valid until
 * the map is cleared, so a caller holding several should not allow eviction in between.
 */
#include "platform/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <vector>

namespace s30 {

const Glyph* GlyphCache::Get(TTF_Font* font, int pixelSize, char32_t c, bool mayEvict) {
    // Size 16 and 'A' (0x41) give 0x1000000041. The font itself is not in the key, so one cache
    // must serve a single font, opened at the pixelSize passed.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | c;
    if (const auto found = glyphs.find(key); found != glyphs.end()) {
        return &found->second;
    }
    const unsigned generation = atlas.Generation();
    std::optional<Glyph> glyph = Rasterise(font, c, mayEvict);
    if (!glyph) {
        return nullptr;
    }
    // Clear before adding, so that the new glyph, placed after the eviction, survives.
    if (atlas.Generation() != generation) {
        glyphs.clear();
    }
    return &glyphs.emplace(key, *glyph).first->second;
}

std::optional<Glyph> GlyphCache::Rasterise(TTF_Font* font, char32_t c, bool mayEvict) {
    Glyph glyph;
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        return glyph; // nothing drawable (a control character): an empty glyph
    }
    // RGBA32 fixes the byte order on every platform, so alpha is always the fourth byte of a
    // pixel.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        return glyph;
    }
    const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
    const auto alphaAt = [&](int x, int y) { return pixels[y * surface->pitch + x * 4 + 3]; };
    // The box starts inside out; if no pixel has ink, right stays -1 and the glyph is cached as
    // empty.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= 0) {
        const int width = right - left + 1;
        const int height = bottom - top + 1;
        std::optional<glm::ivec4> rect = atlas.Allocate(width, height);
        if (!rect && mayEvict) {
            atlas.Clear();
            rect = atlas.Allocate(width, height);
        }
        if (!rect) {
            SDL_FreeSurface(surface);
            return std::nullopt;
        }
        // Surface rows may be padded to pitch, while Upload wants them exactly width bytes long.
        std::vector<unsigned char> ink(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ink[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                    alphaAt(left + x, top + y);
            }
        }
        atlas.Upload(*rect, ink.data());
        // SDL_ttf puts the pen at max(0, -minx) within a single-glyph surface.
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minX, &maxX, &minY, &maxY, &advance);
        glyph.atlasRect = *rect;
        // With minX -2 the pen is at 2 in the surface, so ink at column 0 gets offset -2; with
        // minX 1 the pen is at 0 and ink at column 1 keeps offset 1.
        glyph.offset = {left + std::min(0, minX), top};
    }
    SDL_FreeSurface(surface);
    return glyph;
}

} // namespace s30
