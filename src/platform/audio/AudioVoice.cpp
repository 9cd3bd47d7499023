/*
 * Keeps one source's settings beside its back end handle and passes changes on as they are made.
 * Settings go straight to the back end, while play, pause and stop are logged and then go through
 * the audio system, so the master pause sees them. Construction registers the voice there and
 * destruction releases it.
 */
#include "platform/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace s30 {

AudioVoice::AudioVoice(AudioSystem& system, std::string label)
    : system(system), voice(system.backend.CreateVoice()), label(std::move(label)) {
    system.Adopt(*this);
}

AudioVoice::~AudioVoice() {
    system.Release(*this);
}

// Setting the same clip again returns early, so it does not rewind the voice.
void AudioVoice::SetClip(const SoundData* value) {
    if (value == clip)
        return;
    clip = value;
    // A new clip stops the voice; left in the held list, it would be started by the next
    // ResumeAll.
    system.Unhold(voice);
    system.backend.SetClip(voice, clip);
}

void AudioVoice::SetLoop(bool value) {
    loop = value;
    system.backend.SetLoop(voice, loop);
}

void AudioVoice::SetPitch(float value) {
    pitch = value;
    system.backend.SetPitch(voice, pitch);
}

void AudioVoice::SetVolume(float value) {
    volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    system.backend.SetGain(voice, Gain());
}

// The gain sent includes the group's gain, so it must be sent again when the group changes.
void AudioVoice::SetGroup(AudioGroup value) {
    group = value;
    system.backend.SetGain(voice, Gain());
}

void AudioVoice::SetSpatial(bool value) {
    spatial = value;
    ApplyPlacement();
}

void AudioVoice::SetPosition(const glm::vec3& value) {
    position = value;
    ApplyPlacement();
}

void AudioVoice::ApplyPlacement() {
    system.backend.SetPlacement(voice, spatial, position);
}

void AudioVoice::Play() {
    system.log.Record(AudioVerb::Play, label, clip);
    system.Start(voice);
}

void AudioVoice::Pause() {
    system.log.Record(AudioVerb::Pause, label, clip);
    system.Pause(voice);
}

void AudioVoice::Stop() {
    system.log.Record(AudioVerb::Stop, label, clip);
    system.Stop(voice);
}

bool AudioVoice::IsPlaying() const {
    return voice != 0 && system.IsPlaying(voice);
}

// A null clip is logged but plays nothing. The one-shot takes the source's group, pitch and
// position as they are now and does not follow later moves. The scale has no upper limit: volume
// 0.5 with scale 3 gives 1.5 before the group's gain.
void AudioVoice::PlayOneShot(const SoundData* oneShot, float volumeScale) {
    system.log.Record(AudioVerb::OneShot, label, oneShot);
    if (!oneShot)
        return;
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    system.PlayOneShot(*oneShot, group, volume * scale, pitch, spatial, position);
}

} // namespace s30
