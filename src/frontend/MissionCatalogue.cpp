#include "frontend/MissionCatalogue.h"

#include <string_view>

namespace s30 {

namespace {

// "≥" as UTF-8, with the blank on each side that every condition text carries.
constexpr std::string_view kAtLeast = " \xE2\x89\xA5 ";

} // namespace

std::string MissionCatalogue::Title(const Mission& mission) {
    return "MISSION " + std::to_string(mission.number);
}

std::string MissionCatalogue::RewardText(int amount) {
    std::string text = "+";
    text += std::to_string(amount);
    return text;
}

std::string MissionCatalogue::Star2Text(const MissionTerms& terms) {
    return "ACCOMPLISH WITH HEADSHOTS" + std::string(kAtLeast) + std::to_string(terms.headshots);
}

std::string MissionCatalogue::Star3Text(const MissionTerms& terms) {
    return "ACCOMPLISH WITH TIME" + std::string(kAtLeast) + std::to_string(terms.timeLeft) +
           std::string(terms.timeUnit);
}

} // namespace s30
