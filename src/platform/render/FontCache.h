#pragma once
// One font file opened at the pixel sizes text asks for. Sizes are clamped to [1, 256] (a glyph
// must fit the atlas) and at most 16 are kept open, the least recently used closing first.
#include <list>
#include <memory>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace s30 {

class FontCache {
public:
    static constexpr int minSize = 1;
    static constexpr int maxSize = 256;

    // Nullptr with error set when SDL_ttf cannot start or cannot read the file.
    static std::unique_ptr<FontCache> Open(const std::string& path, std::string& error);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    static int ClampSize(float pixelSize);
    // The font at the clamped size; nullptr only if the file became unreadable.
    TTF_Font* At(int pixelSize);

private:
    explicit FontCache(std::string path) : path(std::move(path)) {}

    std::string path;
    std::list<std::pair<int, TTF_Font*>> open; // most recently used first
};

} // namespace s30
