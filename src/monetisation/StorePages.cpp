/*
 * Joins the run's URL opener with BuildStoreUrl: an empty string is the builder's refusal, so it
 * is tested before anything reaches the opener.
 */
#include "monetisation/StorePages.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/os/UrlOpener.h"

namespace s30 {

void StorePages::Open(const Engine& engine, std::string_view storeAddress, std::string_view path,
                      std::string_view id) {
    UrlOpener* opener = engine.Get<UrlOpener>();
    if (!opener) {
        return;
    }
    const std::string url = BuildStoreUrl(storeAddress, path, id);
    if (!url.empty()) {
        opener->Open(url);
    }
}

} // namespace s30
