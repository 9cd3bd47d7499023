#include "platform/audio/OpenAlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#ifndef __EMSCRIPTEN__ // the browser's OpenAL has no extensions header
#include <AL/alext.h>
#endif

#include "platform/assets/OggReader.h"

namespace s30 {

namespace {
// The game's world is left-handed, OpenAL's right-handed: mirroring z keeps left and right ears
// the right way round.
void ToOpenAl(const glm::vec3& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// Sounds fade with distance from 1 unit up to this many; beyond it they keep their level.
constexpr ALfloat maxDistance = 500.0f;
} // namespace

OpenAlBackend::OpenAlBackend(const char* deviceName) {
    device = alcOpenDevice(deviceName);
    if (!device)
        return;
    // Sized to the game's voices, and with no effect sends: the game uses no environmental effects,
    // and each send costs every voice its own mixing state (0.75 MB over the context's voices).
    const ALCint attributes[] = {ALC_MONO_SOURCES,
                                 ALCint(kMonoVoices),
                                 ALC_STEREO_SOURCES,
                                 ALCint(kStereoVoices),
#ifndef __EMSCRIPTEN__ // the browser's OpenAL has no effect sends, and refuses an attribute it does not know
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0,
#endif
                                 0};
    context = alcCreateContext(device, attributes);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context)
            alcDestroyContext(context);
        context = nullptr;
        alcCloseDevice(device);
        device = nullptr;
        return;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

OpenAlBackend::~OpenAlBackend() {
    if (!context)
        return;
    // Sources first: a buffer still attached to a source cannot be deleted.
    for (const auto& [source, held] : voices) {
        ALuint name = source;
        alSourceStop(name);
        alDeleteSources(1, &name);
    }
    for (ALuint buffer : ownedBuffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

VoiceHandle OpenAlBackend::CreateVoice() {
    if (!context)
        return 0;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) // the device's source limit
        return 0;
    alSourcef(source, AL_MAX_DISTANCE, maxDistance);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    voices[source] = 0;
    return source;
}

void OpenAlBackend::DestroyVoice(VoiceHandle voice) {
    if (!Known(voice))
        return;
    ALuint name = voice;
    alSourceStop(name);
    alDeleteSources(1, &name);
    const ALuint held = voices[voice];
    voices.erase(voice);
    LetGoIfLong(held);
}

void OpenAlBackend::LetGoIfLong(ALuint buffer) {
    if (buffer == 0 || longBuffers.count(buffer) == 0) {
        return;
    }
    for (const auto& [source, held] : voices) {
        if (held == buffer) {
            return;
        }
    }
    alDeleteBuffers(1, &buffer);
    longBuffers.erase(buffer);
    ownedBuffers.erase(buffer);
    for (auto it = buffers.begin(); it != buffers.end(); ++it) {
        if (it->second == buffer) {
            buffers.erase(it);
            break;
        }
    }
}

bool OpenAlBackend::ReadSamples(const SoundData& clip, SoundData& out) {
    const std::string problem = SoundFile::Read(clip.file, out);
    if (!problem.empty() || out.channels != clip.channels || out.sampleRate != clip.sampleRate) {
        // The file changed or broke since its shape was read: the clip stays silent.
        std::fprintf(stderr, "audio: cannot read sound %s\n",
                     problem.empty() ? (clip.file.string() + ": changed since it was loaded").c_str()
                                     : problem.c_str());
        return false;
    }
    return true;
}

ALuint OpenAlBackend::BufferFor(const SoundData& clip) {
    if (auto it = buffers.find(&clip); it != buffers.end())
        return it->second;
    ALuint buffer = 0;
    // OpenAL keeps its own copy, so samples read from the file here go when the buffer is made.
    SoundData read;
    const SoundData& source =
        clip.samples.empty() && !clip.file.empty() && ReadSamples(clip, read) ? read : clip;
    const std::size_t bytes = source.samples.size() * sizeof(int16_t);
    const ALenum format = source.channels == 1   ? AL_FORMAT_MONO16
                          : source.channels == 2 ? AL_FORMAT_STEREO16
                                                 : AL_NONE;
    if (format != AL_NONE && bytes > 0 && source.sampleRate > 0 &&
        bytes <= std::size_t(std::numeric_limits<ALsizei>::max())) {
        alGetError();
        alGenBuffers(1, &buffer);
        if (alGetError() == AL_NO_ERROR) {
            alBufferData(buffer, format, source.samples.data(), ALsizei(bytes), source.sampleRate);
            if (alGetError() == AL_NO_ERROR) {
                ownedBuffers.insert(buffer);
                if (bytes > kKeptClipBytes) {
                    longBuffers.insert(buffer);
                }
            } else {
                alDeleteBuffers(1, &buffer);
                buffer = 0;
            }
        } else {
            buffer = 0;
        }
    }
    buffers[&clip] = buffer;
    return buffer;
}

void OpenAlBackend::SetClip(VoiceHandle voice, const SoundData* clip) {
    if (!Known(voice))
        return;
    const ALuint buffer = clip ? BufferFor(*clip) : 0;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, ALint(buffer));
    const ALuint previous = std::exchange(voices[voice], buffer);
    if (previous != buffer) {
        LetGoIfLong(previous);
    }
}

void OpenAlBackend::SetLoop(VoiceHandle voice, bool loop) {
    if (Known(voice))
        alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::SetPitch(VoiceHandle voice, float pitch) {
    if (Known(voice))
        alSourcef(voice, AL_PITCH, std::isnan(pitch) ? 0.0f : std::max(0.0f, pitch));
}

void OpenAlBackend::SetGain(VoiceHandle voice, float gain) {
    if (Known(voice))
        alSourcef(voice, AL_GAIN, std::isnan(gain) ? 0.0f : std::max(0.0f, gain));
}

void OpenAlBackend::SetPlacement(VoiceHandle voice, bool spatial, const glm::vec3& position) {
    if (!Known(voice))
        return;
    ALfloat p[3] = {0.0f, 0.0f, 0.0f};
    if (spatial)
        ToOpenAl(position, p);
    alSourcei(voice, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(voice, AL_POSITION, p);
}

void OpenAlBackend::Play(VoiceHandle voice) {
    if (auto it = voices.find(voice); it != voices.end() && it->second != 0)
        alSourcePlay(voice);
}

void OpenAlBackend::Pause(VoiceHandle voice) {
    if (Known(voice))
        alSourcePause(voice);
}

void OpenAlBackend::Stop(VoiceHandle voice) {
    if (Known(voice))
        alSourceStop(voice);
}

bool OpenAlBackend::IsPlaying(VoiceHandle voice) const {
    if (!Known(voice))
        return false;
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlBackend::SetListener(const AudioListener& listener) {
    if (!context)
        return;
    ALfloat position[3];
    ToOpenAl(listener.position, position);
    ALfloat orientation[6];
    ToOpenAl(listener.forward, orientation);
    ToOpenAl(listener.up, orientation + 3);
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
}

} // namespace s30
