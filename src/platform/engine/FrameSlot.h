#pragma once
// The frame's slots: where each engine subsystem takes its turn. Every step of a frame (Engine.h)
// calls the subsystems slot by slot in this order, and those sharing a slot in the order they
// joined; so a step's order is declared here, not by who happened to be set up first.
#include <cstdint>

namespace s30 {

enum class FrameSlot : std::uint8_t {
    Input,        // window events into keys, mouse and touches; the mouse capture that follows them
    TouchRouting, // touches into the joystick kit, and its axes and buttons into the input state
    Ui,           // pointers queued by the window or the console, onto widgets
    Ads,          // the ad SDK's events and its full-screen overlay
    Scripts,      // console lines a windowed run feeds in, after the frame's input is known
    Physics,      // fixed steps and their trigger callbacks; colliders joining and leaving
    Ai,           // the FPS framework's run state, the autoplay bot and the console's player hook
    Animation,    // what follows moved objects after Update (a benchmark's camera path)
    Audio,        // voices' clocks, sources following their objects, the listener
    Record,       // the player record's safe points
    Render,       // the frame drawn and presented
};

} // namespace s30
