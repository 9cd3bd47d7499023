#pragma once
// Brings the player record to permanent storage at the moments the game can afford a pause: after
// each scene load and when the game is paused (the app also calls it at quit).
#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class PreferenceStore;

class RecordSafePoints final : public EngineSubsystem {
public:
    explicit RecordSafePoints(PreferenceStore& prefs) : EngineSubsystem(FrameSlot::Record), prefs(prefs) {}

    // After a scene has been loaded and its active objects have had Awake and OnEnable.
    void OnSceneLoaded(Scene& scene) override;
    // When the game is paused or resumed; only a pause is a safe point.
    void ApplicationPause(bool paused);

private:
    PreferenceStore& prefs;
};

} // namespace s30
