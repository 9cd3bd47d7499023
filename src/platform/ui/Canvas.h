#pragma once
// The root of a scene's UI (the object `Canvas`): a canvas of 720 reference pixels tall, fitted to
// the window's height with its sides extended, so it is 720 x aspect wide (1280 x 720 at 16:9 and in
// headless runs). Inside it lie the safe area and, below the top strip kept for the banner ad, the
// content area in which panels lay out.
//
// A canvas fits itself to the UI system's screen when it becomes active, and the UI system fits
// every canvas again when the screen changes; without a UI system a canvas is 1280 x 720.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/SafeInsets.h"

namespace s30 {

class Canvas final : public CloneableComponent<Canvas> {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;
    static constexpr float kBannerHeight = 90.0f;

    // Height of the top strip kept clear for the banner ad (0 keeps nothing clear).
    float bannerHeight = kBannerHeight;
    // Canvases draw by sort order (lower first), then in scene order.
    int sortOrder = 0;

    // Fits the canvas to a screen of `screenSize` (any unit: window points or pixels) with safe-area
    // insets in the same unit. A screen of no height leaves the reference canvas.
    void Fit(glm::vec2 screenSize, const SafeInsets& screenInsets = {});
    void OnEnable() override;

    glm::vec2 size() const { return canvasSize; }
    // Screen units per canvas pixel.
    float screenScale() const { return scale; }
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scale; }
    // Safe-area insets in canvas pixels.
    const SafeInsets& safeInsets() const { return insets; }

    UiRect Rect() const { return {0.0f, 0.0f, canvasSize.x, canvasSize.y}; }
    UiRect SafeRect() const;
    // The banner strip at the top of the safe area.
    UiRect BannerRect() const;
    // The safe area below the banner strip: where panels lay out.
    UiRect ContentRect() const;

private:
    glm::vec2 canvasSize{kReferenceWidth, kReferenceHeight};
    float scale = 1.0f;
    SafeInsets insets;
};

} // namespace s30
