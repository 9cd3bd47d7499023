/*
 * Plays a component's clip through a voice made on first use. Play, Pause, Stop and PlayOneShot
 * get it from Voice, which creates and tracks it if needed and pushes the current fields through
 * Sync; they then label it with the object's path and forward the call. Switching the object off
 * or destroying the source drops the voice, and the next call on an active object makes a new one.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioRuntime.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioVoice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace s30 {

AudioSource::AudioSource() = default;

// The voice is left out of the copy, so a clone makes its own at its first call and never shares
// playback with the original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), pitch(other.pitch), volume(other.volume),
      group(other.group), playOnAwake(other.playOnAwake), spatial(other.spatial) {}

AudioSource::~AudioSource() {
    Release();
}

// Null means the object is inactive or there is no audio system, and callers then do nothing. Sync
// also runs for an existing voice, so a clip assigned just before Play is the one that plays.
AudioVoice* AudioSource::Voice() {
    if (!gameObject().ActiveInHierarchy()) {
        return nullptr;
    }
    if (!voice) {
        AudioSystem* system = engine().Get<AudioSystem>();
        if (!system) {
            return nullptr;
        }
        voice = std::make_unique<AudioVoice>(*system, gameObject().Path());
        if (AudioRuntime* runtime = engine().Get<AudioRuntime>()) {
            runtime->Track(this);
        }
    }
    Sync();
    return voice.get();
}

// May run several times for one source, from OnDisable, OnDestroy and the destructor. The early
// return makes the repeats harmless and keeps a source that never had a voice from reaching for
// the engine.
void AudioSource::Release() {
    if (!voice) {
        return;
    }
    voice.reset();
    if (AudioRuntime* runtime = engine().Get<AudioRuntime>()) {
        runtime->Untrack(this);
    }
}

void AudioSource::Sync() {
    if (!voice) {
        return;
    }
    if (voice->Clip() != clip) {
        voice->SetClip(clip);
    }
    if (voice->Loop() != loop) {
        voice->SetLoop(loop);
    }
    if (voice->Pitch() != pitch) {
        voice->SetPitch(pitch);
    }
    if (voice->Volume() != volume) {
        voice->SetVolume(volume);
    }
    if (voice->Group() != group) {
        voice->SetGroup(group);
    }
    if (voice->Spatial() != spatial) {
        voice->SetSpatial(spatial);
    }
    // The position of a source that is not spatial is not tracked, since it has no effect on the
    // sound.
    if (spatial) {
        const glm::vec3 position = gameObject().WorldPosition();
        if (voice->Position() != position) {
            voice->SetPosition(position);
        }
    }
}

void AudioSource::Play() {
    if (AudioVoice* v = Voice()) {
        // The path is taken at each call, so a source moved under another parent logs where it is now.
        v->SetLabel(gameObject().Path());
        v->Play();
    }
}

void AudioSource::Pause() {
    if (AudioVoice* v = Voice()) {
        v->SetLabel(gameObject().Path());
        v->Pause();
    }
}

void AudioSource::Stop() {
    if (AudioVoice* v = Voice()) {
        v->SetLabel(gameObject().Path());
        v->Stop();
    }
}

bool AudioSource::IsPlaying() const {
    // Reads the voice directly instead of through Voice(), so asking never creates one.
    return voice && gameObject().ActiveInHierarchy() && voice->IsPlaying();
}

float AudioSource::Gain() const {
    const AudioSystem* system = engine().Get<AudioSystem>();
    return system ? volume * system->GroupGain(group) : volume;
}

void AudioSource::PlayOneShot(const SoundData* oneShot, float volumeScale) {
    if (AudioVoice* v = Voice()) {
        v->SetLabel(gameObject().Path());
        v->PlayOneShot(oneShot, volumeScale);
    }
}

void AudioSource::OnEnable() {
    // Without a clip nothing is played, so no "(none)" entry reaches the log.
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Release();
}

void AudioSource::OnDestroy() {
    Release();
}

} // namespace s30
