// Widget texts of arbitrary bytes: the rich-text parser never fails, and its runs hold exactly the
// text that stripping the tags leaves.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string joined;
    for (const s30::TextRun& run : s30::ParseRichText(text, glm::vec4(1.0f))) {
        if (run.text.empty()) {
            std::abort();
        }
        joined += run.text;
    }
    if (joined != s30::StripRichText(text)) {
        std::abort();
    }
    return 0;
}
