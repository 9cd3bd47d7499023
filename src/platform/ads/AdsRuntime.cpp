/*
 * Connects the ad SDK to the engine: the constructor installs the pause handler, the service and
 * the frame subsystem, and the destructor takes them back. PollEvents drives the SDK, which calls
 * ApplicationPause synchronously when an ad opens or closes.
 */
#include "platform/ads/AdsRuntime.h"

#include "platform/ads/AdsSdk.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"

namespace s30 {

AdsRuntime::AdsRuntime(Engine& _engine, AdsSdk& _sdk, AudioSystem* _audio)
    : EngineSubsystem(FrameSlot::Ads), engine(_engine), sdk(_sdk), audio(_audio) {
    sdk.SetApplicationPauseHandler([this](bool paused) { ApplicationPause(paused); });
    engine.Provide<AdsRuntime>(this);
    engine.AddSubsystem(this);
}

AdsRuntime::~AdsRuntime() {
    engine.RemoveSubsystem(this);
    // Withdraws the service only if it is still this runtime, so a replacement provided meanwhile
    // stays registered.
    if (engine.Get<AdsRuntime>() == this) {
        engine.Provide<AdsRuntime>(nullptr);
    }
    sdk.SetApplicationPauseHandler(nullptr);
}

void AdsRuntime::PollEvents(double unscaledDelta) {
    sdk.DeliverEvents();
    sdk.Advance(unscaledDelta);
}

bool AdsRuntime::CoversGame() const {
    return sdk.IsHolding();
}

// Frames are held before the game hears of the pause and released only after it has heard of the
// resume.
void AdsRuntime::ApplicationPause(bool paused) {
    if (paused) {
        engine.SetFramesHeld(true);
        if (audio) {
            audio->PauseAll();
        }
        engine.SendApplicationPause(true);
    } else {
        engine.SendApplicationPause(false);
        if (audio) {
            audio->ResumeAll();
        }
        engine.SetFramesHeld(false);
    }
    if (onApplicationPause) {
        onApplicationPause(paused);
    }
}

} // namespace s30
