#pragma once
// Runs the ad SDK inside the engine's frame: in step 2 it hands the SDK the events queued since the
// last frame, then lets the frame's unscaled time pass for load latencies and the rewarded video's
// countdown (what that time brings is delivered next frame). While a full-screen ad is shown, game
// frames are held, game audio is paused and the game has been told OnApplicationPause(true); when
// the ad closes all three are undone, in reverse order.
//
// Invariants: the SDK, the engine and the audio system (optional) outlive this runtime; while it
// lives it is the SDK's application-pause handler and the engine's AdsRuntime service.
#include <functional>

#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class AdsSdk;
class AudioSystem;
class Engine;

class AdsRuntime final : public EngineSubsystem {
public:
    AdsRuntime(Engine& engine, AdsSdk& sdk, AudioSystem* audio);
    ~AdsRuntime() override;
    AdsRuntime(const AdsRuntime&) = delete;
    AdsRuntime& operator=(const AdsRuntime&) = delete;

    // Step 2 of every frame, held ones included.
    void PollEvents(double unscaledDelta) override;

    // Whether a full-screen ad covers the game (console input to game widgets is refused).
    bool CoversGame() const;

    AdsSdk& Sdk() const { return sdk; }

    // Called after the game has been told of a pause or resume (the app saves the record here).
    std::function<void(bool)> onApplicationPause;

private:
    void ApplicationPause(bool paused);

    Engine& engine;
    AdsSdk& sdk;
    AudioSystem* audio;
};

} // namespace s30
