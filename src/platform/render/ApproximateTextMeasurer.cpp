/*
 * Counts decoded characters per line, then scales the longest line and the number of lines by the
 * pixel size.
 */
#include "platform/render/ApproximateTextMeasurer.h"

#include "platform/render/Utf8.h"

#include <algorithm>

namespace s30 {

glm::vec2 ApproximateTextMeasurer::Measure(std::string_view utf8, float pixelSize) const {
    if (utf8.empty()) {
        return {0.0f, 0.0f};
    }
    size_t widest = 0;
    size_t current = 0;
    size_t lines = 1;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\n') {
            ++lines;
            current = 0;
        } else {
            widest = std::max(widest, ++current);
        }
    }
    return {static_cast<float>(widest) * 0.55f * pixelSize, static_cast<float>(lines) * 1.2f * pixelSize};
}

} // namespace s30
