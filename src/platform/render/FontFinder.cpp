/*
 * Resolves a font family to a file path, in one of two ways chosen at build time. Under Emscripten
 * it only checks that one fixed file exists; elsewhere it builds a fontconfig pattern from the
 * family and the character and takes the best match.
 */
#include "platform/render/FontFinder.h"

#ifdef __EMSCRIPTEN__
#include <filesystem>
#else
#include <fontconfig/fontconfig.h>
#endif

namespace s30 {

#ifdef __EMSCRIPTEN__
// The browser has no fonts to search: the page's data bundles one face that has every character.
std::optional<std::string> FindFontFile(const std::string& family, char32_t, std::string& error) {
    const std::string bundled = "/fonts/DejaVuSans.ttf";
    if (!std::filesystem::exists(bundled)) {
        error = "the bundled font " + bundled + " (for \"" + family + "\") is missing from the page's data";
        return std::nullopt;
    }
    return bundled;
}
#else

std::optional<std::string> FindFontFile(const std::string& family, char32_t mustHave, std::string& error) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        error = "fontconfig cannot load its configuration";
        return std::nullopt;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcCharSet* charset = FcCharSetCreate();
    FcCharSetAddChar(charset, static_cast<FcChar32>(mustHave));
    FcPatternAddCharSet(pattern, FC_CHARSET, charset);
    // FcFontMatch expects both substitutions to have run: the first applies the configured rules,
    // the second fills in what the pattern leaves unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::optional<std::string> file;
    FcChar8* path = nullptr;
    // Fontconfig returns the nearest font, which may belong to another family.
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        path != nullptr) {
        // The path points into match, so it is copied before match is destroyed.
        file = reinterpret_cast<const char*>(path);
    } else {
        error = "fontconfig finds no font for \"" + family + "\"";
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    // The pattern holds its own reference to the character set, so ours is released separately.
    FcCharSetDestroy(charset);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}
#endif

} // namespace s30
