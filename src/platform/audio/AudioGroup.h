#pragma once
// The two mixes a player sets apart: the music and the effects (everything else that sounds). Each
// has its own gain, which multiplies the volume of every source in it.
#include <array>
#include <cstddef>

namespace s30 {

enum class AudioGroup { Effects, Music };

inline constexpr std::size_t kAudioGroupCount = 2;

// One gain per group, in AudioGroup order; 1 leaves the sources' volumes as they are.
using AudioGroupGains = std::array<float, kAudioGroupCount>;

} // namespace s30
