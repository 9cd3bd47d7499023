/*
 * Passes a change of focus to the audio and the engine once, leaving and returning in mirrored
 * order.
 */
#include "app/FocusPause.h"

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace s30 {

void FocusPause::Set(bool value) {
    // The state starts as not lost, so an initial Set(false) resumes nothing.
    if (value == lost) {
        return;
    }
    lost = value;
    AudioSystem* audio = engine.Get<AudioSystem>();
    if (lost) {
        if (audio) {
            audio->PauseAll();
        }
        engine.SendApplicationPause(true);
        prefs.SafePoint();
    } else {
        engine.SendApplicationPause(false);
        if (audio) {
            audio->ResumeAll();
        }
    }
}

} // namespace s30
