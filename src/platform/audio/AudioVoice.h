#pragma once
// One audio source, as a scene object's audio component holds it: a main clip with loop, pitch,
// volume and an optional 3D position, played, paused (resumable) and stopped, plus overlapping
// one-shots. One-shots sound on the system's pool of voices and leave the main clip, its position
// and its playing state alone. Every play, one-shot, pause and stop is recorded in the system's
// log under the source's label, even when no device makes a sound.
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "platform/assets/SoundData.h"
#include "platform/audio/AudioSystem.h"

namespace s30 {

class AudioVoice {
public:
    // label names the source in the log; the engine gives it the owning object's path.
    AudioVoice(AudioSystem& system, std::string label);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    const std::string& Label() const { return label; }
    // The back end's voice (0 when it could make none).
    VoiceHandle Handle() const { return voice; }
    void SetLabel(std::string value) { label = std::move(value); }

    // Changing the clip stops the source and rewinds it, so the next Play starts the new clip.
    const SoundData* Clip() const { return clip; }
    void SetClip(const SoundData* value);

    bool Loop() const { return loop; }
    void SetLoop(bool value);

    // Playback rate: 2 plays twice as fast, so the clip lasts half as long.
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    // Kept within [0, 1].
    float Volume() const { return volume; }
    void SetVolume(float value);

    // The mix the source is in; its one-shots are too.
    AudioGroup Group() const { return group; }
    void SetGroup(AudioGroup value);
    // What the back end is sent: the volume times the group's gain.
    float Gain() const { return volume * system.GroupGain(group); }

    // A source that is not spatial sounds at the listener; a spatial one at its position.
    bool Spatial() const { return spatial; }
    void SetSpatial(bool value);
    const glm::vec3& Position() const { return position; }
    void SetPosition(const glm::vec3& value);

    // Resumes a paused source, restarts a playing one, starts a stopped one from the beginning.
    void Play();
    // Holds the position for the next Play.
    void Pause();
    // Rewinds.
    void Stop();
    // True while the main clip sounds (or would, were game audio not paused); one-shots do not count.
    bool IsPlaying() const;

    // Plays clip once over whatever is sounding, at this source's volume times volumeScale, its
    // pitch and its placement at the time of the call.
    void PlayOneShot(const SoundData* oneShot, float volumeScale = 1.0f);

private:
    friend class AudioSystem;

    void ApplyPlacement();

    AudioSystem& system;
    VoiceHandle voice;
    std::string label;
    const SoundData* clip = nullptr;
    bool loop = false;
    float pitch = 1.0f;
    float volume = 1.0f;
    AudioGroup group = AudioGroup::Effects;
    bool spatial = false;
    glm::vec3 position{0.0f};
};

} // namespace s30
