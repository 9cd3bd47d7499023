/*
 * Gives each verb its console word and appends log entries that copy the owner and clip name, so
 * they stay readable after the clip is gone.
 */
#include "platform/audio/AudioLog.h"

namespace s30 {

std::string_view AudioVerbName(AudioVerb verb) {
    switch (verb) {
    case AudioVerb::Play:
        return "play";
    case AudioVerb::OneShot:
        return "oneshot";
    case AudioVerb::Pause:
        return "pause";
    case AudioVerb::Stop:
        return "stop";
    }
    return "play";
}

void AudioLog::Record(AudioVerb verb, std::string_view owner, const SoundData* clip) {
    Add({verb, std::string(owner), clip ? clip->name : std::string("(none)")});
}

} // namespace s30
