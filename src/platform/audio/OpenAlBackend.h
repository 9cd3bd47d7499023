#pragma once
// The windowed back end over OpenAL Soft. Opening the device may fail (no sound card, a driver
// that cannot start): the back end is then unavailable and every call is a silent no-op, never an
// error, so the game goes on without sound. Clips are uploaded once, on first use (read from their
// file when their samples are not held), and kept until the back end is destroyed; a long clip (a
// scene's music) goes as soon as no voice holds it, so the menu's music does not stay through a
// mission. OpenAL's current context is process-wide: have one of these at a time.
#include <unordered_map>
#include <unordered_set>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/AudioBackend.h"

namespace s30 {

class OpenAlBackend final : public AudioBackend {
public:
    // The sources the context is asked for: the audio system's one-shot voices and every scene's
    // own sources (a handful each), with room to spare; the game's clips are all mono.
    static constexpr int kMonoVoices = 64;
    static constexpr int kStereoVoices = 2;
    // Clips of more bytes than this are let go when no voice holds them; shorter ones stay.
    static constexpr std::size_t kKeptClipBytes = 256 * 1024;

    // deviceName null opens the default device.
    explicit OpenAlBackend(const char* deviceName = nullptr);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    bool Available() const override { return context != nullptr; }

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

    void SetListener(const AudioListener& listener) override;
    // OpenAL mixes on its own clock.
    void Advance(double) override {}

    // The clips OpenAL holds a copy of.
    std::size_t heldClips() const { return ownedBuffers.size(); }

private:
    bool Known(VoiceHandle voice) const { return voices.count(voice) != 0; }
    ALuint BufferFor(const SoundData& clip);
    // Deletes a long clip's buffer that no voice holds any more.
    void LetGoIfLong(ALuint buffer);
    // The samples of a clip that does not hold them, from its file; false (and a message) when the
    // file no longer reads as the clip it was.
    static bool ReadSamples(const SoundData& clip, SoundData& out);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Source names double as voice handles (OpenAL never names a source 0), each with the buffer
    // it holds (0: none, and playing an empty source is not worth a call).
    std::unordered_map<VoiceHandle, ALuint> voices;
    std::unordered_map<const SoundData*, ALuint> buffers; // 0: the clip cannot be played
    std::unordered_set<ALuint> ownedBuffers;
    std::unordered_set<ALuint> longBuffers;
};

} // namespace s30
