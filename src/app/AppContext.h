#pragma once
// What console commands reach: the engine, the console itself, the preference store and the
// platform services of this run. Each area of the game registers its commands from one function
// listed in CommandTable.cpp.
#include <functional>
#include <string>
#include <vector>

namespace s30 {

class Console;
class Engine;
class PreferenceStore;

struct AppContext {
    Engine& engine;
    Console& console;
    PreferenceStore& prefs;
    bool headless = true;
    // Called by `log clear`: each kit that keeps a log adds its clearer.
    std::vector<std::function<void()>> logClearers;
    // Called after every frame the console runs (`frames`, `wait`), e.g. to draw a windowed frame.
    std::function<void()> runFrame;
};

// Registers every command of the game (CommandTable.cpp).
void RegisterAllCommands(AppContext& context);

} // namespace s30
