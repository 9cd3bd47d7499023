#pragma once
// Anchored layout of a UI object inside its parent's rect, in canvas reference pixels.
//
// Convention: the canvas origin is its top left and y grows downward, for anchors, pivots and
// anchored positions alike (the same space as UiDrawList). anchorMin/anchorMax are fractions of the
// parent rect ((0, 0) its top left, (1, 1) its bottom right); the pivot is a fraction of this rect;
// anchoredPosition moves the pivot away from the anchor reference point; sizeDelta is the size added
// to the anchors' span (the whole size when both anchors coincide).
//
// The parent rect is that of the nearest ancestor with a RectTransform; under a Canvas it is the
// canvas's content area (safe area below the banner strip), or the whole canvas for objects marked
// fullScreen. Scale comes from the object's transform localScale (x, y) and applies about the pivot,
// to this object and its subtree.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/render/UiDrawList.h"

namespace s30 {

// A laid-out rect and the scale accumulated down to it.
struct RectLayout {
    UiRect rect;
    glm::vec2 scale{1.0f};
};

class RectTransform final : public CloneableComponent<RectTransform> {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    // Lay out in the whole canvas instead of its content area (backgrounds, full-screen overlays).
    bool fullScreen = false;

    // The rect in canvas reference pixels, scales of the parent chain applied; never a negative size
    // (a negative scale mirrors the rect about the pivot).
    UiRect Rect() const { return Layout().rect; }
    RectLayout Layout() const;
    // Whether a canvas point lies inside Rect().
    bool Contains(glm::vec2 point) const;

    // Both anchors at one point, with this size and position.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Anchors spanning the parent from `min` to `max`, with no extra size or offset.
    void Stretch(glm::vec2 min = {0.0f, 0.0f}, glm::vec2 max = {1.0f, 1.0f});
};

// The rect a child of `parent` lays out in (the parent's own rect, or a canvas's area).
RectLayout ParentArea(const GameObject& object);

} // namespace s30
