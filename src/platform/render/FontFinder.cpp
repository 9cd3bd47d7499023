#include "platform/render/FontFinder.h"

#include <fontconfig/fontconfig.h>

namespace s30 {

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
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::optional<std::string> file;
    FcChar8* path = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        path != nullptr) {
        file = reinterpret_cast<const char*>(path);
    } else {
        error = "fontconfig finds no font for \"" + family + "\"";
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(charset);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

} // namespace s30
