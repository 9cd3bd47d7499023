/*
 * Sends the calls of sources and one-shots to one back end so that the master pause and group
 * gains cover both. A source has its own voice, while one-shots share a pool that grows to a limit
 * and then reuses its oldest voice. During a master pause `held` lists voices that are paused in
 * the back end but still count as playing; starting, pausing, stopping or releasing a voice must
 * keep that list in step.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioVoice.h"

namespace s30 {

namespace {
bool EraseValue(std::vector<VoiceHandle>& list, VoiceHandle voice) {
    auto it = std::find(list.begin(), list.end(), voice);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}
} // namespace

// The limit is at least 1, so asking for 0 voices still lets one one-shot play.
AudioSystem::AudioSystem(AudioBackend& backend, std::size_t oneShotVoices)
    : backend(backend), oneShotLimit(std::max<std::size_t>(oneShotVoices, 1)) {
    backend.SetListener(listener);
}

// Only the pool is destroyed here; each AudioVoice releases its own voice and must be gone by now.
AudioSystem::~AudioSystem() {
    for (const OneShotVoice& v : oneShots)
        backend.DestroyVoice(v.handle);
}

void AudioSystem::SetListener(const AudioListener& value) {
    listener = value;
    backend.SetListener(listener);
}

// Only the first of nested calls pauses anything. A voice the game had already paused is not
// playing, so it stays out of `held` and ResumeAll leaves it paused.
void AudioSystem::PauseAll() {
    if (pauseHolds++ > 0)
        return;
    auto hold = [this](VoiceHandle voice) {
        if (backend.IsPlaying(voice)) {
            backend.Pause(voice);
            held.push_back(voice);
        }
    };
    for (VoiceHandle voice : voices)
        hold(voice);
    for (const OneShotVoice& v : oneShots)
        hold(v.handle);
}

// A call with no pause open does nothing, so the count never goes below 0. After two PauseAll
// calls, only the second ResumeAll brings the sound back.
void AudioSystem::ResumeAll() {
    if (pauseHolds == 0 || --pauseHolds > 0)
        return;
    for (VoiceHandle voice : held)
        backend.Play(voice); // a paused voice resumes where it was
    held.clear();
}

void AudioSystem::SetGroupGain(AudioGroup group, float gain) {
    // NaN is tested first because clamp would let it through.
    const float kept = std::isnan(gain) ? 0.0f : std::clamp(gain, 0.0f, 1.0f);
    float& stored = groupGains[std::size_t(group)];
    if (kept == stored)
        return;
    stored = kept;
    for (AudioVoice* source : sources)
        if (source->Group() == group)
            backend.SetGain(source->voice, source->Gain());
    // The one-shot's own gain is kept apart from the group's, so changes do not pile up: 0.8 is
    // sent as 0.4 at a group gain of 0.5, and as 0.8 again at 1.
    for (const OneShotVoice& v : oneShots)
        if (v.group == group)
            backend.SetGain(v.handle, v.gain * kept);
}

void AudioSystem::Adopt(AudioVoice& source) {
    sources.push_back(&source);
    if (source.voice != 0)
        voices.push_back(source.voice);
}

// The handle leaves `held` and `voices` before it is destroyed, so a later PauseAll or ResumeAll
// cannot use it.
void AudioSystem::Release(AudioVoice& source) {
    sources.erase(std::remove(sources.begin(), sources.end(), &source), sources.end());
    const VoiceHandle voice = source.voice;
    if (voice == 0)
        return;
    EraseValue(held, voice);
    EraseValue(voices, voice);
    backend.DestroyVoice(voice);
}

// A held voice is paused in the back end, where Play alone would resume it. Stopping it first
// rewinds it, so the restart begins at the beginning.
void AudioSystem::Start(VoiceHandle voice) {
    if (pauseHolds == 0) {
        backend.Play(voice);
        return;
    }
    // Paused game audio: the voice takes the state Play gives it (a held voice, playing, starts
    // over) but stays silent until Resume.
    if (EraseValue(held, voice))
        backend.Stop(voice);
    // Playing and then pausing at once lets the back end apply its own rules: a voice the game had
    // paused keeps its position, and one that does not start is not held.
    backend.Play(voice);
    if (backend.IsPlaying(voice)) {
        backend.Pause(voice);
        held.push_back(voice);
    }
}

// A held voice is already paused in the back end, so dropping it from the list is enough:
// ResumeAll will then leave it paused.
void AudioSystem::Pause(VoiceHandle voice) {
    if (!EraseValue(held, voice))
        backend.Pause(voice);
}

void AudioSystem::Stop(VoiceHandle voice) {
    EraseValue(held, voice);
    backend.Stop(voice);
}

void AudioSystem::Unhold(VoiceHandle voice) {
    EraseValue(held, voice);
}

bool AudioSystem::IsHeld(VoiceHandle voice) const {
    return voice != 0 && std::find(held.begin(), held.end(), voice) != held.end();
}

bool AudioSystem::IsPlaying(VoiceHandle voice) const {
    return IsHeld(voice) || backend.IsPlaying(voice);
}

std::size_t AudioSystem::OneShotsSounding() const {
    return std::size_t(std::count_if(oneShots.begin(), oneShots.end(),
                                     [this](const OneShotVoice& v) { return IsPlaying(v.handle); }));
}

// Tries an idle voice, then a new one, then the oldest busy one. Held voices count as busy, so a
// master pause does not free them. 0 comes back only when the pool is empty and no voice can be
// made.
VoiceHandle AudioSystem::FreeOneShotVoice() {
    for (OneShotVoice& v : oneShots)
        if (!IsPlaying(v.handle))
            return v.handle;
    if (oneShots.size() < oneShotLimit) {
        if (VoiceHandle voice = backend.CreateVoice(); voice != 0) {
            oneShots.push_back({voice, 0, AudioGroup::Effects, 1.0f});
            return voice;
        }
    }
    if (oneShots.empty())
        return 0;
    // Every voice is busy: cut short the one-shot that has sounded longest.
    auto oldest =
        std::min_element(oneShots.begin(), oneShots.end(), [](const OneShotVoice& a, const OneShotVoice& b) {
            return a.startedAt < b.startedAt;
        });
    Stop(oldest->handle);
    return oldest->handle;
}

void AudioSystem::PlayOneShot(const SoundData& clip, AudioGroup group, float gain, float pitch, bool spatial,
                              const glm::vec3& position) {
    const VoiceHandle voice = FreeOneShotVoice();
    if (voice == 0)
        return;
    for (OneShotVoice& v : oneShots) {
        if (v.handle == voice) {
            // A running count orders the starts without a clock: among voices marked 3, 1 and 2,
            // the one marked 1 is cut first.
            v.startedAt = ++oneShotsStarted;
            v.group = group;
            v.gain = gain;
        }
    }
    // A reused voice still carries its last one-shot's settings, so all of them are set again
    // before it starts.
    backend.SetClip(voice, &clip);
    backend.SetLoop(voice, false);
    backend.SetPitch(voice, pitch);
    backend.SetGain(voice, gain * GroupGain(group));
    backend.SetPlacement(voice, spatial, position);
    Start(voice);
}

} // namespace s30
