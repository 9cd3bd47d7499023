#pragma once
// Opening store pages in the system's browser. Only https addresses are opened; the URL is handed to
// the system's opener (xdg-open) as one argument without a shell and without waiting for it; every
// URL opened is recorded for the console's `urls`. Headless runs record without launching anything.
#include <string>
#include <string_view>
#include <vector>

namespace s30 {

class UrlOpener {
public:
    explicit UrlOpener(bool launch) : launchBrowser(launch) {}

    // Opens an https URL. Anything else is refused with a message on standard error.
    bool Open(const std::string& url);
    const std::vector<std::string>& opened() const { return openedUrls; }

private:
    bool launchBrowser;
    std::vector<std::string> openedUrls;
};

// Percent-encodes a query value: everything but unreserved characters (A-Z a-z 0-9 - . _ ~).
std::string PercentEncode(std::string_view value);

// True for an https address of the form https://host[:port][/path] without spaces, control
// characters, a query or a fragment.
bool IsHttpsAddress(std::string_view address);

// A store identifier may be empty, but it may not start with '-' or hold control characters.
bool IsAcceptableIdentifier(std::string_view id);

// `<storeAddress><path>?id=<percent-encoded id>`, or an empty string (with a message on standard
// error) when the address is not https or the identifier is refused.
std::string BuildStoreUrl(std::string_view storeAddress, std::string_view path, std::string_view id);

} // namespace s30
