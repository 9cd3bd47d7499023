/*
 * Computes UI rects by recursion: Layout asks ParentArea for the area to lay out in, and
 * ParentArea calls Layout on the nearest ancestor with a RectTransform until a canvas ends the
 * climb. Nothing is cached, so a change to an ancestor shows in the next call.
 */
#include "platform/ui/RectTransform.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

namespace s30 {

RectLayout ParentArea(const GameObject& object) {
    const bool fullScreen = [&] {
        const auto* own = object.GetComponent<RectTransform>();
        return own && own->fullScreen;
    }();
    for (const GameObject* p = object.parent(); p; p = p->parent()) {
        if (const auto* canvas = p->GetComponent<Canvas>()) {
            // Scale restarts at 1 here, so a full-screen object ignores the scales of the panels
            // between it and the canvas.
            return {fullScreen ? canvas->Rect() : canvas->ContentRect(), glm::vec2(1.0f)};
        }
        // A full-screen object lays out over the whole canvas at any depth (a crosshair in a HUD
        // panel must sit on the view's centre, not the centre of the area below the banner).
        if (const auto* rect = p->GetComponent<RectTransform>(); rect && !fullScreen) {
            return rect->Layout();
        }
    }
    // With no canvas above, the reference size stands in.
    return {{0.0f, 0.0f, Canvas::kReferenceWidth, Canvas::kReferenceHeight}, glm::vec2(1.0f)};
}

RectLayout RectTransform::Layout() const {
    if (const auto* canvas = gameObject().GetComponent<Canvas>()) {
        return {canvas->Rect(), glm::vec2(1.0f)};
    }
    const RectLayout parent = ParentArea(gameObject());
    const glm::vec2 origin{parent.rect.x, parent.rect.y};
    const glm::vec2 span{parent.rect.width, parent.rect.height};
    const glm::vec2 lo = origin + anchorMin * span;
    const glm::vec2 hi = origin + anchorMax * span;
    const glm::vec2 ownScale{gameObject().transform.localScale.x, gameObject().transform.localScale.y};

    // Offsets in this object's reference pixels grow with the parents' scale.
    const glm::vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition * parent.scale;
    // The anchor span comes from the parent's already scaled rect, so only sizeDelta takes the
    // parent's scale. In a 1280 x 630 area at (0, 90), centred anchors and pivot, position (10,
    // 0), size 100 x 100 and own scale 2 put the pivot at (650, 405) and the rect at (550, 305),
    // 200 x 200.
    const glm::vec2 size = ((hi - lo) + sizeDelta * parent.scale) * ownScale;
    float left = pivotPoint.x - pivot.x * size.x;
    float right = left + size.x;
    float top = pivotPoint.y - pivot.y * size.y;
    float bottom = top + size.y;
    if (right < left) {
        std::swap(left, right);
    }
    if (bottom < top) {
        std::swap(top, bottom);
    }
    return {{left, top, right - left, bottom - top}, parent.scale * ownScale};
}

bool RectTransform::Contains(glm::vec2 point) const {
    const UiRect r = Rect();
    // Points on any of the four edges count as inside.
    return point.x >= r.x && point.x <= r.x + r.width && point.y >= r.y && point.y <= r.y + r.height;
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchor;
    anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

} // namespace s30
