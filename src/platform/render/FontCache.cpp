/*
 * Serves SDL_ttf fonts of one file from a short list ordered by use. Open starts the library and
 * tries one size, so a bad path fails at once; At then finds or opens the sizes asked for, and the
 * destructor closes them before shutting the library down.
 */
#include "platform/render/FontCache.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace s30 {
namespace {
constexpr size_t maxOpenSizes = 16;
}

std::unique_ptr<FontCache> FontCache::Open(const std::string& path, std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    // From here the cache's destructor balances TTF_Init, also when the trial size below fails.
    std::unique_ptr<FontCache> cache(new FontCache(path));
    if (cache->At(24) == nullptr) {
        error = "cannot open font \"" + path + "\": " + TTF_GetError();
        return nullptr;
    }
    return cache;
}

FontCache::~FontCache() {
    for (auto& [size, font] : open) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

int FontCache::ClampSize(float pixelSize) {
    if (!std::isfinite(pixelSize)) {
        return minSize;
    }
    return std::clamp(static_cast<int>(std::lround(pixelSize)), minSize, maxSize);
}

TTF_Font* FontCache::At(int pixelSize) {
    pixelSize = std::clamp(pixelSize, minSize, maxSize);
    const auto found =
        std::find_if(open.begin(), open.end(), [&](const auto& entry) { return entry.first == pixelSize; });
    if (found != open.end()) {
        // Splicing relinks the node without copying it, so found stays valid.
        open.splice(open.begin(), open, found);
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    open.emplace_front(pixelSize, font);
    // The new entry is at the front, so the one closed is another size; pointers handed out
    // earlier for that size become dangling.
    if (open.size() > maxOpenSizes) {
        TTF_CloseFont(open.back().second);
        open.pop_back();
    }
    return font;
}

} // namespace s30
