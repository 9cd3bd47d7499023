#pragma once
// What console commands reach: the engine, the console itself, the preference store and the
// run's objects they borrow (RunServices owns them; the FPS world is reached as an engine service). Each area
// of the game registers its commands from one function listed in CommandTable.cpp.
#include <functional>
#include <string>
#include <vector>

namespace s30 {

class Bot;
class Console;
class Engine;
class FocusPause;
class PreferenceStore;

struct AppContext {
    Engine& engine;
    Console& console;
    PreferenceStore& prefs;
    bool headless = true;
    // Focus lost and regained, from the window or the console's `focus`.
    FocusPause* focus = nullptr;
    // The run's autoplay bot; null in runs without one.
    Bot* bot = nullptr;
    // Called by `log clear`: each kit that keeps a log adds its clearer.
    std::vector<std::function<void()>> logClearers;
    // Runs one frame for `frames` and `wait` (headless runs: exactly 1/60 s).
    std::function<void()> runFrame;
    // In a window the game runs in real time: `frames` and `wait` instead hold the script for that
    // many rendered frames.
    std::function<void(long long frames)> holdScript;
    // `fixedstep on`: each windowed frame advances exactly 1/60 s of game time however long it
    // took to draw, so a script's screenshots fall on known game times on a loaded machine too.
    bool fixedStep = false;
};

// Registers every command of the game (CommandTable.cpp).
void RegisterAllCommands(AppContext& context);

} // namespace s30
