#pragma once
// Every UI animation clip played in the run, as "<object path> <clip>", in order; kept until
// cleared (or the latest few, in plain play). Provided as an engine service by whoever owns it (the
// UI system).
#include <string>

#include "platform/engine/EntryLog.h"

namespace s30 {

class AnimationLog : public EntryLog<std::string> {};

} // namespace s30
