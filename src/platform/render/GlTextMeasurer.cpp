/*
 * Lays the text out at the clamped font size and returns the layout's width and height, or zero
 * when there is no font or no text.
 */
#include "platform/render/GlTextMeasurer.h"

#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace s30 {

glm::vec2 GlTextMeasurer::Measure(std::string_view utf8, float pixelSize) const {
    TTF_Font* font = fonts.At(FontCache::ClampSize(pixelSize));
    if (font == nullptr || utf8.empty()) {
        return {0.0f, 0.0f};
    }
    const TextLines lines = LayOutLines(font, DecodeUtf8(utf8));
    return {static_cast<float>(lines.width), static_cast<float>(lines.height)};
}

} // namespace s30
