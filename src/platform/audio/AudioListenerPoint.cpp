/*
 * Joins the runtime's listener points when switched on and leaves them when switched off, doing
 * nothing if the engine has no audio runtime.
 */
#include "platform/audio/AudioListenerPoint.h"

#include "platform/audio/AudioRuntime.h"
#include "platform/engine/Engine.h"

namespace s30 {

void AudioListenerPoint::OnEnable() {
    if (AudioRuntime* runtime = engine().Get<AudioRuntime>()) {
        runtime->AddListenerPoint(this);
    }
}

void AudioListenerPoint::OnDisable() {
    if (AudioRuntime* runtime = engine().Get<AudioRuntime>()) {
        runtime->RemoveListenerPoint(this);
    }
}

} // namespace s30
