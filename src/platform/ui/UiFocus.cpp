/*
 * Works out which widgets a pad's focus can rest on and steps between them by geometry.
 * FocusCandidates passes the draw order through CanHoldFocus, which asks HitTest whether a tap at
 * the widget's centre comes back to that widget; FirstFocus and NextFocus then choose from the
 * list by rect centres. No focus state is kept here: the current widget is passed in, and the
 * pointers returned own nothing.
 */
#include "platform/ui/UiFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/UiTree.h"

namespace s30 {

namespace {

// Rows within this many canvas pixels of each other read as one row.
constexpr float kRowTolerance = 24.0f;
// Off-line distance weighs this much more than distance along the way.
constexpr float kAsideWeight = 2.5f;

// `out` is filled in even when the rect is empty and the answer is false; it stays untouched only
// without a RectTransform.
bool HasRect(const Selectable& widget, UiRect& out) {
    const auto* rect = widget.gameObject().GetComponent<RectTransform>();
    if (!rect) {
        return false;
    }
    out = rect->Rect();
    return out.width > 0.0f && out.height > 0.0f;
}

glm::vec2 Centre(const UiRect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

glm::vec2 CentreOf(const Selectable& widget) {
    UiRect r;
    return HasRect(widget, r) ? Centre(r) : glm::vec2(0.0f);
}

} // namespace

// The cheap tests come first, since HitTest walks the whole draw order. A child graphic over the
// centre does no harm, as HitTest hands its tap to the enclosing widget.
bool CanHoldFocus(const Engine& engine, const Selectable& widget) {
    UiRect r;
    if (!widget.focusable || !widget.IsInteractable() || !widget.gameObject().ActiveInHierarchy() ||
        !HasRect(widget, r)) {
        return false;
    }
    // Only what is on the screen: a page laid out beside it (the mission selection's next pages)
    // lies outside a full-screen ad's backdrop too, yet no tap can reach it.
    const glm::vec2 centre = Centre(r);
    const auto* canvas = widget.gameObject().GetComponentInParent<Canvas>();
    const glm::vec2 screen = canvas ? canvas->size() : glm::vec2(0.0f);
    // The edges count as on the screen. A widget outside any canvas skips this test and depends on
    // the hit test alone.
    if (canvas && (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y)) {
        return false;
    }
    return HitTest(engine, centre) == &widget;
}

// Each widget tested may cost a full hit test with its own walk of the draw order, so the work
// grows with widgets times visited objects.
std::vector<Selectable*> FocusCandidates(const Engine& engine) {
    std::vector<Selectable*> out;
    for (const UiVisit& visit : UiDrawOrder(engine)) {
        auto* widget = visit.object->GetComponent<Selectable>();
        if (widget && visit.blocksRaycasts && CanHoldFocus(engine, *widget)) {
            out.push_back(widget);
        }
    }
    return out;
}

Selectable* FirstFocus(const std::vector<Selectable*>& candidates) {
    // When several are marked, the earliest in the list wins.
    for (Selectable* c : candidates) {
        if (c->firstFocus) {
            return c;
        }
    }
    Selectable* best = nullptr;
    glm::vec2 bestAt(0.0f);
    for (Selectable* c : candidates) {
        const glm::vec2 at = CentreOf(*c);
        // With the best so far at y 100, a widget at y 70 is in a higher row, while one at y 80
        // shares the row and wins only if it is further left.
        const bool higherRow = at.y < bestAt.y - kRowTolerance;
        const bool sameRow = std::abs(at.y - bestAt.y) <= kRowTolerance;
        if (!best || higherRow || (sameRow && at.x < bestAt.x)) {
            best = c;
            bestAt = at;
        }
    }
    return best;
}

Selectable* NextFocus(const std::vector<Selectable*>& candidates, const Selectable& from,
                      glm::vec2 direction) {
    const glm::vec2 origin = CentreOf(from);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* c : candidates) {
        if (c == &from) {
            continue;
        }
        const glm::vec2 offset = CentreOf(*c) - origin;
        const float along = glm::dot(offset, direction);
        // Leaves out widgets behind or level with the origin; one must lie more than a pixel along
        // the way.
        if (along <= 1.0f) {
            continue;
        }
        // The cross product gives the distance from the line of travel. Going right, an offset of
        // (100, 40) scores 100 + 2.5 * 40 = 200 and loses to (180, 0) with 180.
        const float aside = std::abs(offset.x * direction.y - offset.y * direction.x);
        const float score = along + kAsideWeight * aside;
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

void AddFocusMark(const Selectable& widget, UiDrawList& out) {
    UiRect r;
    if (!HasRect(widget, r)) {
        return;
    }
    constexpr float kGap = 5.0f;
    constexpr float kLine = 4.0f;
    const glm::vec4 gold{1.0f, 0.82f, 0.35f, 1.0f};
    const glm::vec4 glow{1.0f, 0.82f, 0.35f, 0.18f};
    // For a rect at x 100 and 50 wide, the frame starts at 91 and is 68 wide: the left bar covers
    // 91 to 95, leaving a gap of 5.
    const UiRect outer{r.x - kGap - kLine, r.y - kGap - kLine, r.width + 2.0f * (kGap + kLine),
                       r.height + 2.0f * (kGap + kLine)};
    UiQuad quad;
    quad.colour = glow;
    quad.rect = r;
    out.Add(quad);
    quad.colour = gold;
    // The bars overlap at the corners, which does not show because the gold is opaque.
    for (const UiRect& side : {UiRect{outer.x, outer.y, outer.width, kLine},
                               UiRect{outer.x, outer.y + outer.height - kLine, outer.width, kLine},
                               UiRect{outer.x, outer.y, kLine, outer.height},
                               UiRect{outer.x + outer.width - kLine, outer.y, kLine, outer.height}}) {
        quad.rect = side;
        out.Add(quad);
    }
}

} // namespace s30
