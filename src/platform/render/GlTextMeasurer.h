#pragma once
// Text sizes from the window's font, in the pixels asked for; what GlRenderer draws matches them.
#include "platform/render/FontCache.h"
#include "platform/render/TextMeasurer.h"

namespace s30 {

class GlTextMeasurer : public TextMeasurer {
public:
    explicit GlTextMeasurer(FontCache& fonts) : fonts(fonts) {}
    glm::vec2 Measure(std::string_view utf8, float pixelSize) const override;

private:
    FontCache& fonts;
};

} // namespace s30
