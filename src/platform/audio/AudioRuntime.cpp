/*
 * Ties the audio system to the engine: construction publishes both as services and joins the
 * frame, and destruction undoes this. In a frame, time is passed to the system first; later the
 * tracked sources are synced and the listener is moved. Sources and listener points are unowned
 * pointers that add and remove themselves.
 */
#include "platform/audio/AudioRuntime.h"

#include <algorithm>

#include "platform/audio/AudioListenerPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace s30 {

AudioRuntime::AudioRuntime(Engine& _engine, AudioSystem& _system)
    : EngineSubsystem(FrameSlot::Audio), engine(_engine), system(_system) {
    engine.Provide<AudioSystem>(&system);
    engine.Provide<AudioRuntime>(this);
    engine.AddSubsystem(this);
}

AudioRuntime::~AudioRuntime() {
    engine.RemoveSubsystem(this);
    // The services are withdrawn only while they are still this runtime's, so another runtime
    // provided since keeps its registration.
    if (engine.Get<AudioRuntime>() == this) {
        engine.Provide<AudioRuntime>(nullptr);
        engine.Provide<AudioSystem>(nullptr);
    }
}

void AudioRuntime::PollEvents(double unscaledDelta) {
    system.Advance(unscaledDelta);
}

void AudioRuntime::LateUpdate(float /*deltaTime*/, double /*unscaledDelta*/) {
    for (AudioSource* source : sources) {
        source->Sync();
    }
    if (!listenerPoints.empty()) {
        const GameObject& ears = listenerPoints.back()->gameObject();
        AudioListener listener;
        listener.position = ears.WorldPosition();
        listener.forward = ears.Forward();
        listener.up = ears.Up();
        system.SetListener(listener);
    }
}

// Tracking a source twice keeps one entry, so it is synced once a frame.
void AudioRuntime::Track(AudioSource* source) {
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) {
        sources.push_back(source);
    }
}

void AudioRuntime::Untrack(AudioSource* source) {
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

void AudioRuntime::AddListenerPoint(AudioListenerPoint* point) {
    // Removing first moves a known point to the back, where LateUpdate looks. With A, B listed,
    // adding A again gives B, A, and switching A off then hands the listener back to B.
    RemoveListenerPoint(point);
    listenerPoints.push_back(point);
}

void AudioRuntime::RemoveListenerPoint(AudioListenerPoint* point) {
    listenerPoints.erase(std::remove(listenerPoints.begin(), listenerPoints.end(), point),
                         listenerPoints.end());
}

} // namespace s30
