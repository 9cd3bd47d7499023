#pragma once
// The audio back end: mixing voices that each play one clip. The audio system drives it through
// handles; the OpenAL back end plays through a device, the null back end keeps each voice's playing
// state in frame time for headless runs. Invariants: handle 0 never names a voice and every call on
// it, or on a destroyed handle, is a silent no-op; an unavailable back end hands out only handle 0.
// Play on a paused voice resumes it, on a playing voice restarts it, on a stopped one starts it from
// the beginning; Stop rewinds. Clips must outlive the back end (it may cache them by address).
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/assets/SoundData.h"

namespace s30 {

using VoiceHandle = std::uint32_t;

// Where the ears are. Vectors are in world space (left-handed, +z forward).
struct AudioListener {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False when there is no device: every voice is then silent and never playing.
    virtual bool Available() const = 0;

    // A new voice, stopped, with no clip; 0 when none can be made.
    virtual VoiceHandle CreateVoice() = 0;
    virtual void DestroyVoice(VoiceHandle voice) = 0;

    // Changing the clip stops and rewinds the voice. A null clip silences it.
    virtual void SetClip(VoiceHandle voice, const SoundData* clip) = 0;
    virtual void SetLoop(VoiceHandle voice, bool loop) = 0;
    // Playback rate; values below 0 count as 0 (the voice holds its position).
    virtual void SetPitch(VoiceHandle voice, float pitch) = 0;
    virtual void SetGain(VoiceHandle voice, float gain) = 0;
    // A voice that is not spatial sounds at the listener whatever its position.
    virtual void SetPlacement(VoiceHandle voice, bool spatial, const glm::vec3& position) = 0;

    virtual void Play(VoiceHandle voice) = 0;
    virtual void Pause(VoiceHandle voice) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual bool IsPlaying(VoiceHandle voice) const = 0;

    virtual void SetListener(const AudioListener& listener) = 0;

    // Lets this much unscaled time pass for back ends that keep their own clock in frame time.
    virtual void Advance(double seconds) = 0;
};

} // namespace s30
