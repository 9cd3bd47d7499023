/*
 * Drains SDL's queue in the input slot and turns its events into calls on the InputState and the
 * UI system. PollEvents offers an event to onEvent first and passes on to Handle what was not kept
 * back. Pointer positions go through WindowToCanvas, which relies on the window size UpdateScreen
 * last gave the UI. Rumble runs the other way: the input state calls rumbleHandler, which reaches
 * the pads held open here. The pump owns those pads and closes them when they are unplugged or
 * when it is destroyed.
 */
#include "platform/input/SdlEventPump.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/input/InputState.h"
#include "platform/input/SdlKeyName.h"
#include "platform/ui/UiSystem.h"

namespace s30 {

namespace {

// An empty name stands for a button the game does not use, such as a side button; Handle drops the
// event on seeing it.
std::string_view MouseButtonName(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return "left";
    case SDL_BUTTON_RIGHT:
        return "right";
    case SDL_BUTTON_MIDDLE:
        return "middle";
    default:
        return {};
    }
}

// Raw positions: the input state applies the radial dead zone, which needs both axes of a stick.
float AxisValue(Sint16 raw) {
    // Sint16 reaches -32768, which divided by 32767 lies just below -1; the clamp brings it back.
    // A raw 16384 gives about 0.5.
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

} // namespace

// The input state and the UI are kept by reference and must outlive the pump, whose destructor
// still writes to the input state.
SdlEventPump::SdlEventPump(SDL_Window* w, InputState& in, UiSystem& u)
    : EngineSubsystem(FrameSlot::Input), window(w), input(in), ui(u) {
    // Each device reports once: no touches made from the mouse, no mouse made from touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The flag records that this pump started the controller subsystem, so the destructor shuts it
    // down only then. If starting fails the flag stays false and the pump runs on without pads.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        initedControllers = true;
    }
    // The UI needs a size before the first pointer is converted, and a window that keeps its first
    // size may send no resize event.
    UpdateScreen();
    // The handler captures this pump's address, so the destructor has to take it out again.
    input.rumbleHandler = [this](float strength, float seconds) { RumbleAll(strength, seconds); };
}

int SdlEventPump::AddControllerMappings(const std::string& path, std::ostream& errors) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        return 0; // no such file: SDL's own mappings serve
    }
    // The 1 hands the stream over to SDL, which closes it, so there is no close here. A negative
    // count means failure and is reported as none added.
    const int added = SDL_GameControllerAddMappingsFromRW(file, 1);
    if (added < 0) {
        errors << "strike30: " << path << ": controller mappings not loaded: " << SDL_GetError() << "\n";
        return 0;
    }
    return added;
}

void SdlEventPump::RumbleAll(float strength, float seconds) {
    // Clamping first keeps the product within Uint16: 0.5 becomes 32767, and 1.5 becomes 65535
    // instead of wrapping. Both motors get this one level.
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    // A negative duration counts as zero; 0.25 seconds becomes 250 ms.
    const auto ms = static_cast<Uint32>(std::max(0.0f, seconds) * 1000.0f);
    for (SDL_GameController* c : controllers) {
        if (SDL_GameControllerHasRumble(c)) {
            SDL_GameControllerRumble(c, level, level, ms);
        }
    }
}

// The order matters: the handler goes first so that no rumble request reaches closed pads, and the
// pads are closed before their subsystem shuts down.
SdlEventPump::~SdlEventPump() {
    input.rumbleHandler = nullptr;
    for (SDL_GameController* c : controllers) {
        SDL_GameControllerClose(c);
    }
    if (initedControllers) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void SdlEventPump::PollEvents(double /*unscaledDelta*/) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // An event kept back here skips Handle altogether, quit requests and key releases
        // included.
        if (onEvent && onEvent(event)) {
            continue;
        }
        Handle(event);
    }
}

// Without a window, or while either side is zero, the last good size stays in force, at first the
// 1280 by 720 default. Finger positions are scaled by the same size.
void SdlEventPump::UpdateScreen() {
    int w = 0;
    int h = 0;
    if (window) {
        SDL_GetWindowSize(window, &w, &h);
    }
    if (w > 0 && h > 0) {
        windowSize = {static_cast<float>(w), static_cast<float>(h)};
        ui.SetScreen(windowSize);
    }
}

glm::vec2 SdlEventPump::WindowToCanvas(glm::vec2 windowPoint) const {
    return ui.ScreenToCanvas(windowPoint);
}

// Several events can tell of one change, such as focus loss followed by entering the background;
// comparing with the stored state lets only the first through. The state is updated before the
// callback runs.
void SdlEventPump::ReportPause(bool value) {
    if (value == paused) {
        return;
    }
    paused = value;
    if (paused) {
        // Keys released while the window is away never arrive.
        input.ReleaseAll();
    }
    if (onApplicationPause) {
        onApplicationPause(paused);
    }
}

void SdlEventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        if (onQuit) {
            onQuit();
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        ReportPause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        ReportPause(false);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            ReportPause(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            ReportPause(false);
#ifdef __EMSCRIPTEN__
        } else if (event.window.event == SDL_WINDOWEVENT_HIDDEN) {
            // A page put away (another tab, the phone's home screen) may keep its focus.
            ReportPause(true);
        } else if (event.window.event == SDL_WINDOWEVENT_SHOWN) {
            ReportPause(false);
#endif
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                   event.window.event == SDL_WINDOWEVENT_RESIZED) {
            UpdateScreen();
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats the key-down event while a key is held; the state is already set by the
        // first one.
        if (!event.key.repeat) {
            // The scancode is a position on the keyboard, so a binding stays on the same physical
            // key whatever the layout.
            const std::string_view name = SdlKeyName(event.key.keysym.scancode);
            if (!name.empty()) {
                input.SetKey(name, event.type == SDL_KEYDOWN);
            }
        }
        break;
    case SDL_MOUSEMOTION: {
        // The constructor's hints ask SDL not to make such events; this check drops one that
        // arrives all the same.
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        const glm::vec2 at = WindowToCanvas({float(event.motion.x), float(event.motion.y)});
        // The position is in canvas units, while the relative motion stays in the units SDL
        // reports.
        input.MoveMouse(at, {float(event.motion.xrel), float(event.motion.yrel)});
        ui.QueuePointer(PointerPhase::Move, {PointerEvent::kMouse, at});
        // A finger has a position only while it touches, so the mouse moves its touch only between
        // left press and release.
        if (input.isPhone() && mouseFingerDown) {
            input.TouchMove(PointerEvent::kMouse, at);
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const std::string_view name = MouseButtonName(event.button.button);
        if (name.empty()) {
            break;
        }
        input.SetMouseButton(name, down);
        // The other named buttons end here as plain input; the left one alone acts as the UI's
        // pointer and as a finger.
        if (event.button.button != SDL_BUTTON_LEFT) {
            break;
        }
        const glm::vec2 at = WindowToCanvas({float(event.button.x), float(event.button.y)});
        ui.QueuePointer(down ? PointerPhase::Down : PointerPhase::Up, {PointerEvent::kMouse, at});
        // On a phone the mouse is one more finger.
        if (input.isPhone()) {
            if (down) {
                input.TouchDown(PointerEvent::kMouse, at);
            } else {
                input.TouchUp(PointerEvent::kMouse, at);
            }
            mouseFingerDown = down;
        }
        break;
    }
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            input.ScrollMouse(static_cast<float>(event.wheel.y));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            break;
        }
        // SDL gives finger positions as fractions of the window. On 1280 by 720, (0.5, 0.25)
        // becomes (640, 180) and is then converted like a mouse position.
        const glm::vec2 at = WindowToCanvas({event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y});
        // Finger ids are kept apart from the mouse's negative pointer ids.
        const long long id = static_cast<long long>(event.tfinger.fingerId & 0x3fffffffffffffffLL);
        if (event.type == SDL_FINGERDOWN) {
            input.TouchDown(id, at);
            ui.QueuePointer(PointerPhase::Down, {id, at});
        } else if (event.type == SDL_FINGERMOTION) {
            input.TouchMove(id, at);
            ui.QueuePointer(PointerPhase::Move, {id, at});
        } else {
            input.TouchUp(id, at);
            ui.QueuePointer(PointerPhase::Up, {id, at});
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For an added pad `which` is a device index, as opening needs. SDL also sends this event
        // for pads already connected when the subsystem starts.
        if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which)) {
            controllers.push_back(c);
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // For a removed pad `which` is an instance id, not an index, hence the lookup among open
        // pads.
        if (SDL_GameController* c = SDL_GameControllerFromInstanceID(event.cdevice.which)) {
            // The pointer leaves the list before the pad is closed, so RumbleAll cannot meet a
            // closed pad.
            controllers.erase(std::remove(controllers.begin(), controllers.end(), c), controllers.end());
            SDL_GameControllerClose(c);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // SDL returns null for a button it has no name for, and the event is then ignored.
        if (const char* name =
                SDL_GameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button))) {
            input.SetGamepadButton(name, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    case SDL_CONTROLLERAXISMOTION: {
        const auto axis = SDL_GameControllerAxis(event.caxis.axis);
        if (const char* name = SDL_GameControllerGetStringForAxis(axis)) {
            input.SetGamepadAxis(name, AxisValue(event.caxis.value));
        }
        break;
    }
    default:
        break;
    }
}

} // namespace s30
