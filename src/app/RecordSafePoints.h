#pragma once
// Brings the player record to permanent storage at the moments the game can afford a pause: at each
// scene load and when the game is paused (the app also calls it at quit). A scene load's safe point
// is taken at the end of the frame the load began in, after that frame is drawn (a staged load goes
// on building in the frames after), and never in the run's first frame: the disk's syncs hold back
// neither the first picture nor the frame that shows a new scene.
#include <cstdint>

#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class Engine;
class PreferenceStore;

class RecordSafePoints final : public EngineSubsystem {
public:
    RecordSafePoints(PreferenceStore& prefs, const Engine& engine)
        : EngineSubsystem(FrameSlot::Record), prefs(prefs), engine(engine) {}

    void OnSceneLoadStarted(int buildIndex) override;
    void EndFrame() override;
    // When the game is paused or resumed; only a pause is a safe point.
    void ApplicationPause(bool paused);

private:
    PreferenceStore& prefs;
    const Engine& engine;
    bool loadSafePointDue = false;
};

} // namespace s30
