#pragma once
// The texts the selection screen shows for a mission, built from its row of the mission table, so a
// threshold and the sentence naming it can never disagree.
#include <string>

#include "campaign/MissionTable.h"

namespace s30 {

class MissionCatalogue {
public:
    static std::string Title(const Mission& mission);        // "MISSION 7"
    static std::string RewardText(int amount);               // "+100"
    static std::string Star2Text(const MissionTerms& terms); // "ACCOMPLISH WITH HEADSHOTS ≥ 1"
    static std::string Star3Text(const MissionTerms& terms); // "ACCOMPLISH WITH TIME ≥ 20S"
};

} // namespace s30
