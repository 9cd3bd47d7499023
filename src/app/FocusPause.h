#pragma once
// What the game does when its window loses focus or the app goes to the background, and when it
// comes back: game audio (music and effects) is held and let go again, the game is told
// OnApplicationPause, and the record reaches a safe point (the game may never come back). The
// window's events and the console's `focus` command both come here; repeats change nothing.
namespace s30 {

class Engine;
class PreferenceStore;

class FocusPause {
public:
    FocusPause(Engine& engine, PreferenceStore& prefs) : engine(engine), prefs(prefs) {}

    void Set(bool lost);
    bool away() const { return lost; }

private:
    Engine& engine;
    PreferenceStore& prefs;
    bool lost = false;
};

} // namespace s30
