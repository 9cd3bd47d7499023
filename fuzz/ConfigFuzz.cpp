// Configuration text of arbitrary bytes: the loader accepts or names an error, never crashes, and
// whatever it accepts only ever builds https store addresses without a shell-visible character.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/os/UrlOpener.h"
#include "scenes/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto config = s30::ParseGameConfig(text, "fuzz.json", error);
    if (!config) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    auto check = [&](const std::string& id) {
        const std::string url = s30::BuildStoreUrl(config->storeAddress, "/store/apps/details", id);
        if (url.empty()) {
            return;
        }
        if (!url.starts_with("https://")) {
            std::abort();
        }
        for (unsigned char c : url) {
            if (c <= 0x20 || c >= 0x7f) {
                std::abort();
            }
        }
    };
    check(config->gameId);
    for (const auto& id : config->ratingPromotedGames) {
        check(id);
    }
    for (const auto& id : config->loadingPromotedGames) {
        check(id);
    }
    return 0;
}
