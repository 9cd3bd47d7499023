/*
 * Builds store page URLs and hands https ones to the system's browser through SDL. BuildStoreUrl
 * checks the address and the identifier, then joins them with the identifier percent-encoded as
 * the query. When it refuses, it returns an empty string, which Open turns down without a second
 * message. Open checks the whole URL itself, so it does not rely on how the string was built.
 */
#include "platform/os/UrlOpener.h"

#include <SDL.h>
#include <cstdio>

namespace s30 {

std::string PercentEncode(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes above 0x7f still give an index from 0 to 15 in the shift below.
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            // High half first: a space, 0x20, becomes %20. A multi-byte UTF-8 character gets one
            // such triplet per byte.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool IsHttpsAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    // The scheme must match in lower case, and the scheme alone is not an address.
    if (!address.starts_with(scheme) || address.size() == scheme.size()) {
        return false;
    }
    for (unsigned char c : address) {
        if (c <= 0x20 || c >= 0x7f || c == '?' || c == '#' || c == '\\' || c == '"' || c == '\'' ||
            c == '<' || c == '>' || c == '`') {
            return false;
        }
    }
    const std::string_view host = address.substr(scheme.size());
    // A slash right after the scheme would mean an empty host.
    return !host.starts_with('/') && !host.starts_with('-') && !host.starts_with('@');
}

bool IsAcceptableIdentifier(std::string_view id) {
    if (id.starts_with('-')) {
        return false;
    }
    for (unsigned char c : id) {
        if (c < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

std::string BuildStoreUrl(std::string_view storeAddress, std::string_view path, std::string_view id) {
    if (!IsHttpsAddress(storeAddress)) {
        std::fprintf(stderr, "url: the store address is not an https address; nothing opened\n");
        return {};
    }
    if (!IsAcceptableIdentifier(id)) {
        std::fprintf(stderr,
                     "url: refused a store identifier that starts with '-' or holds control characters\n");
        return {};
    }
    std::string base(storeAddress);
    // Strips every trailing slash, so the path has to bring its own leading one.
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    return base + std::string(path) + "?id=" + PercentEncode(id);
}

bool UrlOpener::Open(const std::string& url) {
    if (url.empty()) {
        return false;
    }
    const std::size_t query = url.find('?');
    // Without a '?', find gives npos and substr takes the whole URL. The query is split off
    // because IsHttpsAddress refuses '?'; the loop below covers it instead.
    const std::string base = url.substr(0, query);
    bool clean = IsHttpsAddress(base);
    for (unsigned char c : url) {
        clean = clean && c > 0x20 && c < 0x7f;
    }
    if (!clean) {
        std::fprintf(stderr, "url: refused to open a URL that is not a plain https address\n");
        return false;
    }
    // Recorded before the launch, so headless runs and failed launches are listed too.
    openedUrls.push_back(url);
    if (!launchBrowser) {
        return true;
    }
    // SDL hands the URL to the system's opener (xdg-open here, the phone's own elsewhere) as one
    // argument, without a shell, and returns without waiting for it: a slow opener or a browser that
    // stays in front never holds up the game.
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "url: could not open the browser: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

} // namespace s30
