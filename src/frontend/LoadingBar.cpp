/*
 * Measures game time since the bar was shown and sets the fill's right anchor to that share of
 * duration.
 */
#include "frontend/LoadingBar.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace s30 {

void LoadingBar::OnEnable() {
    shownAt = engine().time();
    SetFraction(0.0f);
}

void LoadingBar::Update() {
    const double waited = engine().time() - shownAt;
    // Halfway, 2.5 / 5.0 gives 0.5. A duration of zero or less shows a full bar instead of
    // dividing by it.
    SetFraction(duration > 0.0 ? float(waited / duration) : 1.0f);
}

void LoadingBar::SetFraction(float fraction) {
    if (fill) {
        fill->anchorMax.x = std::clamp(fraction, 0.0f, 1.0f);
    }
}

} // namespace s30
