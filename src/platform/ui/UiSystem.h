#pragma once
// The UI system: fits every Canvas to the screen, keeps each frame's UiDrawList of the active
// canvas trees (made again only when something drawn on it changes), and routes pointers (the mouse and each
// finger by touch id) to widgets. Canvases are fitted when the screen changes and each canvas when it becomes
// active, never per frame.
//
// Draw order: canvases by sort order, then scene order (persistent objects first); inside a canvas
// the tree in order, each object before its children, so children draw over their parents.
//
// Pointers: a pointer going down is hit tested once, to the topmost interactable selectable under it
// (UiHitTest.h); that widget then gets every event of that pointer until it is released. Events
// queued in step 2 (from the SDL event pump) are delivered in order, except that a release or move
// of a pointer that went down in the same frame waits for the next frame, so a hold button is seen
// held by at least one Update and a tap is never lost. Dispatch* delivers at once (the console).
//
// For its lifetime it is one of the engine's subsystems and provides itself and its AnimationLog as
// engine services; it must be destroyed before the engine.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "platform/engine/EngineSubsystem.h"
#include "platform/render/ApproximateTextMeasurer.h"
#include "platform/render/TextMeasurer.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/AnimationLog.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/SafeInsets.h"
#include "platform/ui/UiDrawCache.h"

namespace s30 {

class Canvas;
class Engine;
class Selectable;

enum class PointerPhase { Down, Move, Up };

class UiSystem : public EngineSubsystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The screen the canvases fit (window points; 1280 x 720 until set) and its safe-area insets.
    void SetScreen(glm::vec2 screenSize, const SafeInsets& insets = {});
    glm::vec2 screenSize() const { return screen; }
    // A screen point (window points) in canvas reference pixels.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;
    // Sizes multi-coloured texts; without one, the approximate measurer is used.
    void SetTextMeasurer(const TextMeasurer* measurer) { textMeasurer = measurer; }

    // Fits every canvas of both scenes to the screen.
    void FitCanvases() const;
    // Fits one canvas to the screen (a canvas does this itself when it becomes active).
    void FitCanvas(Canvas& canvas) const;
    // This frame's UI for the renderer, kept from the last frame unless something drawn on it
    // changed (UiDrawCache.h).
    const UiDrawList& DrawList();
    // This frame's UI made afresh, appended to `out`.
    void BuildDrawList(UiDrawList& out) const;
    // How many times DrawList made its list (for tests and benchmarks).
    std::uint64_t drawListBuilds() const { return drawCache.builds(); }

    // A pointer event in canvas pixels, delivered in the next step 2.
    void QueuePointer(PointerPhase phase, const PointerEvent& event);
    // A pointer event delivered at once.
    void DispatchPointer(PointerPhase phase, const PointerEvent& event);
    // The widget a pointer is held on, or null.
    Selectable* Captured(long long pointerId) const;
    // Holds a pointer down on a widget without hit testing (the console's `pointer`); a pointer
    // already held elsewhere is released first.
    void PointerDownOn(Selectable& widget, long long pointerId);
    // Releases a pointer held on a widget, over it; false when that pointer does not hold it.
    bool PointerUpOn(Selectable& widget, long long pointerId);
    // Releases (as not inside) every pointer held on `widget`.
    void ReleasePointersOn(Selectable& widget);

    AnimationLog& animationLog() { return animations; }

    // The widget a pad's focus is on (null: none yet), and whether its mark is drawn (while a pad
    // is the device in use). UiFocus.h finds where the focus may go.
    Selectable* focused() const { return focus; }
    void SetFocus(Selectable* widget) { focus = widget; }
    void ForgetFocus(const Selectable& widget) {
        if (focus == &widget) {
            focus = nullptr;
        }
    }
    bool showFocus = false;
    // Set by a screen that waits for a pad button of its own (a rebinding slot): the focus neither
    // moves nor presses meanwhile, so the D-pad and A reach the screen alone.
    bool holdFocus = false;

    // Step 2: delivers the pointer events queued since the last frame.
    void PollEvents(double unscaledDelta) override;
    // Before the old scene goes: forgets pointers held on its widgets.
    void OnSceneUnloading(Scene& scene) override;

private:
    struct Queued {
        PointerPhase phase;
        PointerEvent event;
    };
    struct Capture {
        Selectable* widget = nullptr;
        glm::vec2 lastPosition{0.0f};
    };
    void Release(long long pointerId, glm::vec2 position, bool allowInside);
    const TextMeasurer& measurer() const { return textMeasurer ? *textMeasurer : approximateMeasurer; }
    Engine& engine;
    glm::vec2 screen{1280.0f, 720.0f};
    SafeInsets screenInsets;
    const TextMeasurer* textMeasurer = nullptr;
    ApproximateTextMeasurer approximateMeasurer;
    AnimationLog animations;
    UiDrawCache drawCache;
    UiDrawList withFocusMark;
    std::vector<Queued> queue;
    std::map<long long, Capture> captures;
    Selectable* focus = nullptr;
};

// Builds the UI of every active canvas of the engine's scenes (fitted as they are) into `out`,
// appending to what it holds.
void BuildUiDrawList(const Engine& engine, UiDrawList& out, const TextMeasurer& measurer);
// The same with the approximate text measurer.
void BuildUiDrawList(const Engine& engine, UiDrawList& out);

} // namespace s30
