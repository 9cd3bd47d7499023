#pragma once
// Sizes of text as the renderer will draw it, for layout. Widths and heights are in the same
// pixels as the size asked for; a string of several lines ('\n') is as wide as its widest line
// and as tall as its lines together.
#include <glm/glm.hpp>
#include <string_view>

namespace s30 {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual glm::vec2 Measure(std::string_view utf8, float pixelSize) const = 0;
};

} // namespace s30
