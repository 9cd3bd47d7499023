// Console commands over the UI: pressing and dragging widgets, raw touches, and reading widgets
// back (texts, sprites, values, layout, the animation log, the pad's focus).
#include <map>
#include <memory>

#include "app/AppContext.h"
#include "app/console/Console.h"
#include "app/console/ConsolePaths.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/ui/AnimationLog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace s30 {

namespace {

// Turns a missing component into a command error, so the handlers below can use the returned
// reference without a null check. `what` only words the message.
template <class T> T& Require(GameObject& o, std::string_view what) {
    T* component = o.GetComponent<T>();
    if (!component) {
        throw ConsoleError{o.Path() + " has no " + std::string(what)};
    }
    return *component;
}

// Input to game widgets: the widget must be reachable by a finger.
void RequireReachable(const Engine& engine, const GameObject& o, const Selectable& widget) {
    // The first check that fails gives the reason: a widget that is both inactive and not
    // interactable is reported as inactive.
    if (!o.ActiveInHierarchy()) {
        throw ConsoleError{o.Path() + " is not active in the hierarchy"};
    }
    if (!widget.IsInteractable()) {
        throw ConsoleError{o.Path() + " is not interactable"};
    }
    // Only the ad overlay, which lives with the persistent objects, takes input over a full-screen ad.
    if (engine.framesHeldNow() && &o.scene() != &engine.persistentScene()) {
        throw ConsoleError{"a full-screen ad covers " + o.Path()};
    }
}

UiSystem& RequireUi(const Engine& engine) {
    UiSystem* ui = engine.Get<UiSystem>();
    if (!ui) {
        throw ConsoleError{"this run has no UI system"};
    }
    return *ui;
}

PointerPhase ParsePhase(const std::string& word) {
    if (word == "down") {
        return PointerPhase::Down;
    }
    if (word == "move") {
        return PointerPhase::Move;
    }
    if (word == "up") {
        return PointerPhase::Up;
    }
    throw ConsoleError{"unknown phase '" + word + "' (down, move or up)"};
}

} // namespace

void RegisterUiCommands(AppContext& c) {
    Console& con = c.console;
    // Capturing this reference by reference binds the handlers to the engine itself, not to the
    // local name, so they stay valid after this function returns. The engine and the context must
    // outlive the handlers.
    Engine& engine = c.engine;

    con.Register("press", "press PATH", [&engine](const CommandArgs& a) {
        a.Expect(1, 1, "press PATH");
        GameObject& o = ResolvePath(engine, a[0]);
        Button& button = Require<Button>(o, "button");
        RequireReachable(engine, o, button);
        // Calls the button directly: this handler picks no pointer id and asks for no UI system,
        // unlike `pointer`.
        button.Press();
    });

    // Each widget held from the console gets a pointer of its own, so several can be held at once.
    auto consolePointers = std::make_shared<std::map<const Selectable*, long long>>();
    // The map is held by a shared_ptr captured by value, so it outlives this function and copies
    // of the handler share one set of held widgets.
    con.Register("pointer", "pointer PATH down|up", [&engine, consolePointers](const CommandArgs& a) {
        a.Expect(2, 2, "pointer PATH down|up");
        GameObject& o = ResolvePath(engine, a[0]);
        Selectable& widget = Require<Selectable>(o, "button or slider");
        UiSystem& ui = RequireUi(engine);
        if (a[1] == "down") {
            RequireReachable(engine, o, widget);
            long long id = PointerEvent::kConsole;
            // Ids run downwards from kConsole, so a new hold cannot take an id still in the map.
            // With K for kConsole, the first widget gets K and the second K-1; if the first is
            // then released while the second stays held, the next one gets K-2.
            for (const auto& [held, used] : *consolePointers) {
                id = std::min(id, used - 1);
            }
            // A second `down` on a widget already in the map keeps its id, so one `up` is enough
            // to clear the entry.
            if (auto it = consolePointers->find(&widget); it != consolePointers->end()) {
                id = it->second;
            }
            (*consolePointers)[&widget] = id;
            ui.PointerDownOn(widget, id);
        } else if (a[1] == "up") {
            // A release needs only an active object, not the full RequireReachable, so a widget
            // that was disabled or covered by an ad while held can still be let go. When this
            // check fails the map has not been touched, and the widget keeps its id.
            if (!o.ActiveInHierarchy()) {
                throw ConsoleError{o.Path() + " is not active in the hierarchy"};
            }
            auto it = consolePointers->find(&widget);
            // A widget with no entry in the map is released under kConsole. An entry found here is
            // erased before the release is delivered, whatever PointerUpOn then answers.
            const long long id = it == consolePointers->end() ? PointerEvent::kConsole : it->second;
            if (it != consolePointers->end()) {
                consolePointers->erase(it);
            }
            if (!ui.PointerUpOn(widget, id)) {
                // Not held (or released since): still a release, as a hold button's handlers expect.
                widget.OnPointerUp({id, glm::vec2(0.0f)}, false);
            }
        } else {
            throw ConsoleError{"usage: pointer PATH down|up"};
        }
    });

    con.Register("slider", "slider PATH V", [&engine](const CommandArgs& a) {
        a.Expect(2, 2, "slider PATH V");
        GameObject& o = ResolvePath(engine, a[0]);
        Slider& slider = Require<Slider>(o, "slider");
        // Parsed before the reachability check, so a malformed number given for an inactive slider
        // is reported as the malformed number.
        const float v = a.Float(1);
        RequireReachable(engine, o, slider);
        slider.SetValueFromUser(v);
    });

    con.Register("touch", "touch ID down|move|up X Y", [&engine](const CommandArgs& a) {
        a.Expect(4, 4, "touch ID down|move|up X Y");
        const int id = a.Int(0);
        if (id < 0) {
            throw ConsoleError{"touch ids are 0 or more"};
        }
        // The phase and both coordinates are parsed before anything is delivered, so a bad word
        // among them changes neither the input state nor the UI.
        const PointerPhase phase = ParsePhase(a[1]);
        const glm::vec2 at{a.Float(2), a.Float(3)};
        // The input state is optional here while the UI system is required. It is told first, so
        // by the time the UI handles the touch the input state has already received it.
        if (auto* input = engine.Get<InputState>()) {
            if (phase == PointerPhase::Down) {
                input->TouchDown(id, at);
            } else if (phase == PointerPhase::Move) {
                input->TouchMove(id, at);
            } else {
                input->TouchUp(id, at);
            }
        }
        RequireUi(engine).DispatchPointer(phase, {id, at});
    });

    con.Register("text", "text PATH", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "text PATH");
        // The reading commands from here on do not call RequireReachable: they send no input, so a
        // disabled or covered widget is not refused on that account.
        c.console.Print(FormatText(Require<Text>(ResolvePath(c.engine, a[0]), "text").text));
    });
    con.Register("sprite", "sprite PATH", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "sprite PATH");
        const Image& image = Require<Image>(ResolvePath(c.engine, a[0]), "image");
        // An image without a sprite is an answer, not an error, so the command still succeeds.
        c.console.Print(image.sprite ? FormatText(image.SpriteName()) : "(none)");
    });
    con.Register("value", "value PATH", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "value PATH");
        c.console.Print(FormatFloat(Require<Slider>(ResolvePath(c.engine, a[0]), "slider").value()));
    });
    con.Register("interactable", "interactable PATH", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "interactable PATH");
        const Selectable& widget = Require<Selectable>(ResolvePath(c.engine, a[0]), "button or slider");
        // Prints the widget's own field, while RequireReachable asks IsInteractable() and also
        // looks at the hierarchy and the ad. A 1 here does not by itself mean that `press` will go
        // through.
        c.console.Print(FormatBool(widget.interactable));
    });
    con.Register("anchored", "anchored PATH", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "anchored PATH");
        const RectTransform& rect = Require<RectTransform>(ResolvePath(c.engine, a[0]), "rect transform");
        // The position has two components and is padded with a zero to fit the vector format, so
        // (10, -5) prints as "10 -5 0".
        c.console.Print(FormatVec3({rect.anchoredPosition, 0.0f}));
    });
    con.Register("rect", "rect PATH", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "rect PATH");
        const UiRect rect = Require<RectTransform>(ResolvePath(c.engine, a[0]), "rect transform").Rect();
        c.console.Print(FormatFloat(rect.x) + " " + FormatFloat(rect.y) + " " + FormatFloat(rect.width) +
                        " " + FormatFloat(rect.height));
    });
    con.Register("scale", "scale PATH", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "scale PATH");
        c.console.Print(FormatVec3(ResolvePath(c.engine, a[0]).transform.localScale));
    });
    con.Register("focused", "focused", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "focused");
        const UiSystem& ui = RequireUi(c.engine);
        // Both conditions must hold: a widget that has the focus while showFocus is off is still
        // answered with "(none)".
        c.console.Print(ui.showFocus && ui.focused() ? ui.focused()->gameObject().Path() : "(none)");
    });
    con.Register("anim", "anim log", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "anim log");
        // Expect checks only the number of words, so the word itself is compared here.
        if (a[0] != "log") {
            throw ConsoleError{"usage: anim log"};
        }
        // Without an animation log the command prints nothing and still succeeds, just as it does
        // for an empty log.
        if (const auto* log = c.engine.Get<AnimationLog>()) {
            for (const std::string& entry : log->Entries()) {
                c.console.Print(entry);
            }
        }
    });
    // Looks the log up when it is called, not when it is registered, so a log added later is
    // cleared too and a run without one is left alone.
    c.logClearers.push_back([&engine] {
        if (auto* log = engine.Get<AnimationLog>()) {
            log->Clear();
        }
    });
}

} // namespace s30
