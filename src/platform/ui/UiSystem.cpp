/*
 * Queued pointer events wait until PollEvents passes them to DispatchPointer, which hit tests a
 * press and records the widget in a table of captures keyed by pointer id; later moves and
 * releases consult only that table. A capture that ends is erased before its widget is told, so a
 * handler that calls back in finds the pointer already free. The same object holds the screen size
 * that canvases are fitted to, and lays the focus mark over the cached draw list.
 */
#include "platform/ui/UiSystem.h"

#include <set>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiHitTest.h"

namespace s30 {

namespace {

bool Inside(const Selectable& widget, glm::vec2 point) {
    const auto* rect = widget.gameObject().GetComponent<RectTransform>();
    return rect && rect->Contains(point);
}

// Stands in for a pointer position when a caller names a widget instead of a point. A rect at
// (100, 40) sized 200 x 60 gives (200, 70).
glm::vec2 Centre(const Selectable& widget) {
    const auto* rect = widget.gameObject().GetComponent<RectTransform>();
    if (!rect) {
        return glm::vec2(0.0f);
    }
    const UiRect r = rect->Rect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

} // namespace

UiSystem::UiSystem(Engine& owner) : EngineSubsystem(FrameSlot::Ui), engine(owner) {
    engine.Provide<UiSystem>(this);
    engine.Provide<AnimationLog>(&animations);
    engine.AddSubsystem(this);
}

UiSystem::~UiSystem() {
    engine.RemoveSubsystem(this);
    // The slot is cleared only while it still points here, so a system provided later in its place
    // stays registered.
    if (engine.Get<UiSystem>() == this) {
        engine.Provide<UiSystem>(nullptr);
    }
    if (engine.Get<AnimationLog>() == &animations) {
        engine.Provide<AnimationLog>(nullptr);
    }
}

void UiSystem::SetScreen(glm::vec2 size, const SafeInsets& insets) {
    // Compared before the members are overwritten, so that repeating the same size and insets
    // costs no refit.
    const bool same = size == screen && insets.left == screenInsets.left && insets.top == screenInsets.top &&
                      insets.right == screenInsets.right && insets.bottom == screenInsets.bottom;
    screen = size;
    screenInsets = insets;
    if (!same) {
        FitCanvases();
    }
}

glm::vec2 UiSystem::ScreenToCanvas(glm::vec2 screenPoint) const {
    // A temporary canvas, fitted like the real ones, does the conversion, so no scene needs to
    // hold a canvas.
    Canvas probe;
    probe.Fit(screen, screenInsets);
    return probe.ScreenToCanvas(screenPoint);
}

void UiSystem::FitCanvas(Canvas& canvas) const {
    canvas.Fit(screen, screenInsets);
}

void UiSystem::FitCanvases() const {
    // A canvas switched off fits itself when it comes back (Canvas::OnEnable).
    engine.ForEachLive<Canvas>([&](Canvas& canvas) { canvas.Fit(screen, screenInsets); });
}

void UiSystem::BuildDrawList(UiDrawList& out) const {
    BuildUiDrawList(engine, out, measurer());
    if (showFocus && focus) {
        AddFocusMark(*focus, out);
    }
}

const UiDrawList& UiSystem::DrawList() {
    const UiDrawList& canvases = drawCache.List(engine, measurer());
    // Without a mark the cached list is returned by reference, with no copy. With one, the mark
    // goes on a copy, because adding it to the cached list would leave old marks behind on frames
    // that reuse it.
    if (!(showFocus && focus)) {
        return canvases;
    }
    // A pad's focus mark moves with the focus and is drawn over the canvases.
    withFocusMark = canvases;
    AddFocusMark(*focus, withFocusMark);
    return withFocusMark;
}

void UiSystem::QueuePointer(PointerPhase phase, const PointerEvent& event) {
    queue.push_back({phase, event});
}

void UiSystem::PollEvents(double /*unscaledDelta*/) {
    std::vector<Queued> pending;
    // Events that handlers queue during delivery land in the emptied member, not in the vector
    // being looped over.
    pending.swap(queue);
    // A pointer that went down in this batch keeps its later events for the next frame.
    std::set<long long> wentDown;
    // Once one event of a pointer is put off, its later ones are too, even a new press, or they
    // would overtake it. For Down, Up, Down, Up in one batch, this frame delivers the first Down,
    // the next delivers Up and Down, and the third delivers the last Up.
    std::set<long long> held;
    std::vector<Queued> later;
    for (const Queued& q : pending) {
        const long long id = q.event.pointerId;
        if (held.count(id) || (q.phase != PointerPhase::Down && wentDown.count(id))) {
            held.insert(id);
            later.push_back(q);
            continue;
        }
        if (q.phase == PointerPhase::Down) {
            wentDown.insert(id);
        }
        DispatchPointer(q.phase, q.event);
    }
    // Held events go ahead of those queued during delivery, which keeps each pointer's order
    // across frames.
    later.insert(later.end(), queue.begin(), queue.end());
    queue = std::move(later);
}

void UiSystem::DispatchPointer(PointerPhase phase, const PointerEvent& event) {
    const long long id = event.pointerId;
    switch (phase) {
    case PointerPhase::Down: {
        // A second press without a release between them ends the first, so the old widget still
        // gets its OnPointerUp before the entry is replaced.
        if (captures.count(id)) {
            Release(id, event.position, true);
        }
        if (Selectable* hit = HitTest(engine, event.position)) {
            // Recorded before the handler runs, so a release made from inside it finds the
            // capture. A press that hits nothing records nothing, and its moves and release are
            // then ignored.
            captures[id] = {hit, event.position};
            hit->OnPointerDown(event);
        }
        break;
    }
    case PointerPhase::Move: {
        auto it = captures.find(id);
        if (it == captures.end()) {
            return;
        }
        Selectable* widget = it->second.widget;
        it->second.lastPosition = event.position;
        // A widget of this kind loses the pointer as soon as it leaves the rect; coming back does
        // not press it again without a new Down.
        if (widget->ReleasesLeavingPointer() && !Inside(*widget, event.position)) {
            captures.erase(it);
            widget->OnPointerUp(event, false);
        } else {
            widget->OnPointerDrag(event);
        }
        break;
    }
    case PointerPhase::Up:
        Release(id, event.position, true);
        break;
    }
}

void UiSystem::Release(long long pointerId, glm::vec2 position, bool allowInside) {
    auto it = captures.find(pointerId);
    if (it == captures.end()) {
        return;
    }
    Selectable* widget = it->second.widget;
    // Forget the pointer first: the widget's handlers may switch it off, which releases again.
    captures.erase(it);
    // The rect is tested where it is now, so a press that slid off the widget ends as not inside.
    // A widget without a RectTransform never counts as inside.
    widget->OnPointerUp({pointerId, position}, allowInside && Inside(*widget, position));
}

Selectable* UiSystem::Captured(long long pointerId) const {
    auto it = captures.find(pointerId);
    return it == captures.end() ? nullptr : it->second.widget;
}

void UiSystem::PointerDownOn(Selectable& widget, long long pointerId) {
    const glm::vec2 at = Centre(widget);
    if (captures.count(pointerId)) {
        // The last position is passed by value, so it outlives the entry that Release erases.
        Release(pointerId, captures[pointerId].lastPosition, true);
    }
    captures[pointerId] = {&widget, at};
    widget.OnPointerDown({pointerId, at});
}

bool UiSystem::PointerUpOn(Selectable& widget, long long pointerId) {
    auto it = captures.find(pointerId);
    if (it == captures.end() || it->second.widget != &widget) {
        return false;
    }
    captures.erase(it);
    widget.OnPointerUp({pointerId, Centre(widget)}, true);
    return true;
}

void UiSystem::ReleasePointersOn(Selectable& widget) {
    // One widget may hold several pointers. They are gathered first and reported afterwards,
    // because a handler may change the captures and invalidate the iterator.
    std::vector<std::pair<long long, glm::vec2>> released;
    for (auto it = captures.begin(); it != captures.end();) {
        if (it->second.widget == &widget) {
            released.emplace_back(it->first, it->second.lastPosition);
            it = captures.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [id, at] : released) {
        widget.OnPointerUp({id, at}, false);
    }
}

void UiSystem::OnSceneUnloading(Scene& scene) {
    if (focus && &focus->gameObject().scene() == &scene) {
        focus = nullptr;
    }
    // These captures are dropped without an OnPointerUp, so no handler runs on a widget whose
    // scene is going. Captures in other scenes stay.
    for (auto it = captures.begin(); it != captures.end();) {
        if (&it->second.widget->gameObject().scene() == &scene) {
            it = captures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace s30
