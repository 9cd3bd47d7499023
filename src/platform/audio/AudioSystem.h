#pragma once
// The audio system: owns the log, the listener, the pool of voices that one-shots play on, and the
// master pause, over one back end (OpenAL in a window, the null back end headless). Sources are
// AudioVoice objects made against it; they must not outlive it, nor it its back end.
//
// Master pause (while a full-screen ad covers the game, while the window is away) holds every voice
// that is sounding; each PauseAll is ended by its own ResumeAll, so an ad that closes while the
// window is still away does not bring the sound back. One-shots are held too. A held voice still counts as
// playing, so game code that restarts a source "when it is not playing" does not restart it; anything played
// while paused starts held, and Resume lets all of them go on from where they were.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioGroup.h"
#include "platform/audio/AudioLog.h"

namespace s30 {

class AudioVoice;

class AudioSystem {
public:
    explicit AudioSystem(AudioBackend& backend, std::size_t oneShotVoices = 16);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // False when there is no device: sources then keep their settings but never sound.
    bool Available() const { return backend.Available(); }

    // Unscaled frame time, for back ends that count time in frames.
    void Advance(double seconds) { backend.Advance(seconds); }

    void SetListener(const AudioListener& value);
    const AudioListener& Listener() const { return listener; }

    // A group's gain, kept within [0, 1] (NaN reads 0): every source of the group, one-shots
    // sounding now included, is sent its volume times this gain at once.
    void SetGroupGain(AudioGroup group, float gain);
    float GroupGain(AudioGroup group) const { return groupGains[std::size_t(group)]; }

    void PauseAll();
    void ResumeAll();
    bool AllPaused() const { return pauseHolds > 0; }

    // One-shots sounding now (held ones included), for the debug overlay and tests.
    std::size_t OneShotsSounding() const;

    AudioLog& Log() { return log; }
    const AudioLog& Log() const { return log; }

private:
    friend class AudioVoice;

    struct OneShotVoice {
        VoiceHandle handle = 0;
        std::uint64_t startedAt = 0;
        AudioGroup group = AudioGroup::Effects;
        float gain = 1.0f; // before the group's gain
    };

    // The calls voices make, routed here so the master pause and the group gains see every change.
    void Adopt(AudioVoice& source);
    void Release(AudioVoice& source);
    void Start(VoiceHandle voice);
    void Pause(VoiceHandle voice);
    void Stop(VoiceHandle voice);
    void Unhold(VoiceHandle voice);
    bool IsHeld(VoiceHandle voice) const;
    bool IsPlaying(VoiceHandle voice) const;
    void PlayOneShot(const SoundData& clip, AudioGroup group, float gain, float pitch, bool spatial,
                     const glm::vec3& position);
    VoiceHandle FreeOneShotVoice();

    AudioBackend& backend;
    AudioLog log;
    AudioListener listener;
    int pauseHolds = 0;               // PauseAll calls not yet ended by ResumeAll
    std::vector<AudioVoice*> sources; // with a voice of their own
    std::vector<VoiceHandle> voices;  // the sources' own voices
    std::vector<VoiceHandle> held;    // voices the master pause holds
    std::vector<OneShotVoice> oneShots;
    std::size_t oneShotLimit;
    std::uint64_t oneShotsStarted = 0;
    AudioGroupGains groupGains{1.0f, 1.0f};
};

} // namespace s30
