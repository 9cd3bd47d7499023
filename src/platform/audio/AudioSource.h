#pragma once
// The audio component of a scene object: a clip with loop, pitch and volume, played, paused and
// stopped, plus one-shots over it, logged under the object's path (names from the scene root joined
// by '/'). The fields may be changed at any time; they reach the sound at the next call on the
// source and at the end of every frame, where a spatial source also follows its object.
//
// Invariants: a source sounds only while its object is active in the hierarchy; calls on an
// inactive one do nothing and log nothing, and switching the object off silences it (without a
// logged stop, since the game did not ask for one). With no AudioSystem in the engine every call is
// a silent no-op.
#include <memory>

#include "platform/assets/SoundData.h"
#include "platform/audio/AudioGroup.h"
#include "platform/engine/Component.h"

namespace s30 {

class AudioVoice;

class AudioSource : public Component {
public:
    const SoundData* clip = nullptr;
    bool loop = false;
    float pitch = 1.0f;
    float volume = 1.0f;
    // The mix its volume is scaled in (the player's music or effects volume).
    AudioGroup group = AudioGroup::Effects;
    bool playOnAwake = false;
    // A spatial source sounds at its object's position; otherwise at the listener.
    bool spatial = false;

    AudioSource();
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

    // Resumes a paused clip, restarts a playing one, starts a stopped one from the beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    // The level the source sounds at: its volume times its group's gain (the volume alone with no
    // audio system).
    float Gain() const;
    void PlayOneShot(const SoundData* oneShot, float volumeScale = 1.0f);

    // Each time the object is switched on: plays the clip when playOnAwake is set.
    void OnEnable() override;
    // When the object is switched off: silences the source.
    void OnDisable() override;
    // When the object is destroyed: releases the voice.
    void OnDestroy() override;

    // Pushes the fields and the object's position to the voice (the audio runtime, each frame).
    void Sync();

private:
    AudioVoice* Voice();
    void Release();

    std::unique_ptr<AudioVoice> voice;
};

} // namespace s30
