#pragma once
// Text sizes without a font, for headless runs: every character is 0.55 em wide and a line is
// 1.2 em tall. Deterministic, so headless layout does not depend on the fonts installed.
#include "platform/render/TextMeasurer.h"

namespace s30 {

class ApproximateTextMeasurer : public TextMeasurer {
public:
    glm::vec2 Measure(std::string_view utf8, float pixelSize) const override;
};

} // namespace s30
