#pragma once
// The headless back end: no sound, but each voice plays for exactly as long as its clip would
// sound, measured in the time given to Advance (never a wall clock), so headless runs are
// deterministic. A voice's position runs at its pitch; a looping voice plays until stopped.
#include <unordered_map>

#include "platform/audio/AudioBackend.h"

namespace s30 {

class NullAudioBackend final : public AudioBackend {
public:
    bool Available() const override { return true; }

    VoiceHandle CreateVoice() override;
    void DestroyVoice(VoiceHandle voice) override;

    void SetClip(VoiceHandle voice, const SoundData* clip) override;
    void SetLoop(VoiceHandle voice, bool loop) override;
    void SetPitch(VoiceHandle voice, float pitch) override;
    void SetGain(VoiceHandle voice, float gain) override;
    void SetPlacement(VoiceHandle voice, bool spatial, const glm::vec3& position) override;

    void Play(VoiceHandle voice) override;
    void Pause(VoiceHandle voice) override;
    void Stop(VoiceHandle voice) override;
    bool IsPlaying(VoiceHandle voice) const override;

    void SetListener(const AudioListener& listener) override { this->listener = listener; }
    void Advance(double seconds) override;

    // Seconds into the clip; 0 for an unknown voice.
    double Position(VoiceHandle voice) const;
    // The gain last set (1 until then); 0 for an unknown voice.
    float Gain(VoiceHandle voice) const;
    const AudioListener& Listener() const { return listener; }

private:
    enum class State { Stopped, Playing, Paused };
    struct Voice {
        double length = 0.0; // seconds; only the length of the clip matters here
        double position = 0.0;
        double rate = 1.0;
        bool loop = false;
        float gain = 1.0f;
        State state = State::Stopped;
    };

    Voice* Find(VoiceHandle voice);
    const Voice* Find(VoiceHandle voice) const;

    std::unordered_map<VoiceHandle, Voice> voices;
    VoiceHandle nextHandle = 1;
    AudioListener listener;
};

} // namespace s30
