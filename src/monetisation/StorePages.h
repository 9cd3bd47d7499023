#pragma once
// The app store pages the game opens: a game's details page (rating this game, the promoted games)
// and the developer's page. Every page is built by BuildStoreUrl, so the identifier is
// percent-encoded and the address must be the configured https store.
#include <string_view>

namespace s30 {

class Engine;

struct StorePages {
    static constexpr std::string_view kDetailsPath = "/store/apps/details";
    static constexpr std::string_view kDeveloperPath = "/store/apps/developer";

    // Opens `<storeAddress><path>?id=<id>` through the run's URL opener. Nothing opens without an
    // opener, or when BuildStoreUrl refuses the address or the identifier.
    static void Open(const Engine& engine, std::string_view storeAddress, std::string_view path,
                     std::string_view id);
};

} // namespace s30
