/*
 * Keeps a table of voices keyed by handle and simulates playback as arithmetic on each voice's
 * position. SetClip gives a voice its length, Play, Pause and Stop move it between three states,
 * and Advance is where time passes: it moves playing voices on and stops those that reach their
 * end. Calls with an unknown handle change nothing, and the getters answer 0 or false.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace s30 {

namespace {
// Frame times summed in doubles drift by far less than this; it keeps a clip that ends exactly
// on a frame boundary from sounding one frame longer.
constexpr double endTolerance = 1e-6;
} // namespace

VoiceHandle NullAudioBackend::CreateVoice() {
    VoiceHandle handle = nextHandle++;
    if (handle == 0) // wrapped after four billion voices: skip the reserved handle
        handle = nextHandle++;
    voices[handle] = Voice{};
    return handle;
}

void NullAudioBackend::DestroyVoice(VoiceHandle voice) {
    voices.erase(voice);
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceHandle voice) {
    auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceHandle voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

// Only the length is kept, not the pointer. A null clip gives length 0, which Play refuses.
void NullAudioBackend::SetClip(VoiceHandle voice, const SoundData* clip) {
    if (Voice* v = Find(voice)) {
        v->length = clip ? clip->Length() : 0.0;
        v->position = 0.0;
        v->state = State::Stopped;
    }
}

void NullAudioBackend::SetLoop(VoiceHandle voice, bool loop) {
    if (Voice* v = Find(voice))
        v->loop = loop;
}

// Negative and NaN pitches become rate 0, at which a playing voice stays Playing with its position
// frozen.
void NullAudioBackend::SetPitch(VoiceHandle voice, float pitch) {
    if (Voice* v = Find(voice))
        v->rate = std::isnan(pitch) ? 0.0 : std::max(0.0, double(pitch));
}

void NullAudioBackend::SetGain(VoiceHandle voice, float gain) {
    if (Voice* v = Find(voice))
        v->gain = std::isnan(gain) ? 0.0f : std::max(0.0f, gain);
}

float NullAudioBackend::Gain(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    return v ? v->gain : 0.0f;
}

void NullAudioBackend::SetPlacement(VoiceHandle, bool, const glm::vec3&) {}

void NullAudioBackend::Play(VoiceHandle voice) {
    Voice* v = Find(voice);
    if (!v || v->length <= 0.0) // nothing to sound
        return;
    if (v->state != State::Paused)
        v->position = 0.0;
    v->state = State::Playing;
}

void NullAudioBackend::Pause(VoiceHandle voice) {
    if (Voice* v = Find(voice); v && v->state == State::Playing)
        v->state = State::Paused;
}

void NullAudioBackend::Stop(VoiceHandle voice) {
    if (Voice* v = Find(voice)) {
        v->state = State::Stopped;
        v->position = 0.0;
    }
}

bool NullAudioBackend::IsPlaying(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    return v && v->state == State::Playing;
}

double NullAudioBackend::Position(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0.0;
}

void NullAudioBackend::Advance(double seconds) {
    // Written as a negation so that NaN is refused too; once added to a position it would stay
    // there.
    if (!(seconds > 0.0) || !std::isfinite(seconds))
        return;
    for (auto& [handle, v] : voices) {
        if (v.state != State::Playing)
            continue;
        // With a 2 s clip at rate 2 and position 1.5, a 0.5 s step gives 2.5: a looping voice
        // wraps to 0.5, another stops and rewinds. Play refuses length 0 and SetClip stops the
        // voice, so fmod never divides by zero.
        v.position += seconds * v.rate;
        if (v.loop) {
            v.position = std::fmod(v.position, v.length);
        } else if (v.position >= v.length - endTolerance) {
            // A clip that plays to its end rewinds, as a stop does.
            v.state = State::Stopped;
            v.position = 0.0;
        }
    }
}

} // namespace s30
