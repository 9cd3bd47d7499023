#pragma once
// Every play, one-shot, pause and stop asked of any audio source, in call order, whether or not a
// device made a sound; kept until cleared. Tests and the console read it to check what was played.
#include <string_view>
#include <vector>

#include "platform/assets/SoundData.h"
#include "platform/audio/AudioLogEntry.h"

namespace s30 {

class AudioLog {
public:
    void Record(AudioVerb verb, std::string_view owner, const SoundData* clip);
    const std::vector<AudioLogEntry>& Entries() const { return entries; }
    void Clear() { entries.clear(); }

private:
    std::vector<AudioLogEntry> entries;
};

} // namespace s30
