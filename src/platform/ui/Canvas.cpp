/*
 * Maps a screen of any size onto a canvas of fixed height and cuts the safe, banner and content
 * areas out of it. Fit stores the size, scale and insets; the rect methods derive from those on
 * each call, so they follow the latest Fit.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/UiSystem.h"

namespace s30 {

namespace {

float NonNegative(float v) {
    return std::isfinite(v) ? std::max(v, 0.0f) : 0.0f;
}

} // namespace

void Canvas::OnEnable() {
    if (const auto* ui = engine().Get<UiSystem>()) {
        ui->FitCanvas(*this);
    }
}

void Canvas::Fit(glm::vec2 screenSize, const SafeInsets& screenInsets) {
    // The negated comparisons also catch NaN, which would pass a plain `<= 0` test.
    if (!(screenSize.y > 0.0f) || !(screenSize.x > 0.0f) || !std::isfinite(screenSize.x) ||
        !std::isfinite(screenSize.y)) {
        canvasSize = {kReferenceWidth, kReferenceHeight};
        scale = 1.0f;
        insets = {};
        return;
    }
    // A 2400 x 1080 screen gives scale 1.5 and a 1600 x 720 canvas; a left inset of 90 becomes 60.
    scale = screenSize.y / kReferenceHeight;
    canvasSize = {kReferenceHeight * screenSize.x / screenSize.y, kReferenceHeight};
    // Insets larger than the screen would leave a negative area; keep at most half of each side.
    const glm::vec2 half = canvasSize * 0.5f;
    insets.left = std::min(NonNegative(screenInsets.left / scale), half.x);
    insets.right = std::min(NonNegative(screenInsets.right / scale), half.x);
    insets.top = std::min(NonNegative(screenInsets.top / scale), half.y);
    insets.bottom = std::min(NonNegative(screenInsets.bottom / scale), half.y);
}

UiRect Canvas::SafeRect() const {
    return {insets.left, insets.top, canvasSize.x - insets.left - insets.right,
            canvasSize.y - insets.top - insets.bottom};
}

UiRect Canvas::BannerRect() const {
    const UiRect safe = SafeRect();
    // The clamp keeps the strip within the safe area, so ContentRect's height cannot go negative.
    return {safe.x, safe.y, safe.width, std::clamp(bannerHeight, 0.0f, safe.height)};
}

UiRect Canvas::ContentRect() const {
    const UiRect safe = SafeRect();
    const float strip = BannerRect().height;
    return {safe.x, safe.y + strip, safe.width, safe.height - strip};
}

} // namespace s30
