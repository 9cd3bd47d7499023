#pragma once
// Windowed runs only: polls SDL's events in step 2 into the InputState and the UI system. The mouse
// is the UI's pointer (and, on a phone, one finger); SDL touches are fingers by id; touches SDL
// makes from the mouse and mouse events SDL makes from touches are dropped, so no tap arrives twice.
// Game controllers are opened as they are plugged in; the input state's rumble requests reach every
// open pad that can rumble.
//
// Focus loss and SDL_APP_WILLENTERBACKGROUND report onApplicationPause(true), focus gain and
// SDL_APP_DIDENTERFOREGROUND report false; each change is reported once. A quit request (window
// closed) calls onQuit.
#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/engine/EngineSubsystem.h"

struct SDL_Window;
union SDL_Event;
struct _SDL_GameController;

namespace s30 {

class InputState;
class UiSystem;

class SdlEventPump : public EngineSubsystem {
public:
    // `window` gives the size that mouse coordinates are in; the SDL video subsystem must be up.
    SdlEventPump(SDL_Window* window, InputState& input, UiSystem& ui);
    ~SdlEventPump() override;
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    std::function<void(bool paused)> onApplicationPause;
    std::function<void()> onQuit;
    // Each SDL event, before the pump handles it (the developer console); true keeps the event from
    // the game.
    std::function<bool(const SDL_Event&)> onEvent;

    // Step 2: drains SDL's event queue.
    void PollEvents(double unscaledDelta) override;

    // One event, as PollEvents handles it.
    void Handle(const SDL_Event& event);

    // Adds the controller mappings of a gamecontrollerdb.txt file (SDL's format) before pads are
    // opened; a missing file adds none, an unreadable one says why on `errors`. The count added.
    static int AddControllerMappings(const std::string& path, std::ostream& errors);

private:
    void ReportPause(bool paused);
    void RumbleAll(float strength, float seconds);
    void UpdateScreen();
    glm::vec2 WindowToCanvas(glm::vec2 windowPoint) const;
    SDL_Window* window;
    InputState& input;
    UiSystem& ui;
    std::vector<_SDL_GameController*> controllers;
    glm::vec2 windowSize{1280.0f, 720.0f};
    bool initedControllers = false;
    bool paused = false;
    bool mouseFingerDown = false;
};

} // namespace s30
