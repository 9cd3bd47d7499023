#pragma once
// Every play, one-shot, pause and stop asked of any audio source, in call order, whether or not a
// device made a sound; kept until cleared (or the latest few, in plain play). Tests and the console
// read it to check what was played.
#include <string_view>

#include "platform/engine/EntryLog.h"

#include "platform/assets/SoundData.h"
#include "platform/audio/AudioLogEntry.h"

namespace s30 {

class AudioLog : public EntryLog<AudioLogEntry> {
public:
    void Record(AudioVerb verb, std::string_view owner, const SoundData* clip);
};

} // namespace s30
