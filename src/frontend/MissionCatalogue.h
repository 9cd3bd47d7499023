#pragma once
// The fixed terms of the 30 missions: the objective typed out on the selection screen, the three
// star conditions with their texts and the Gold and Cash rewards. The table is constant data; the
// text helpers build the shown strings from it, so a threshold and the sentence naming it can never
// disagree. Mission numbers outside 1 to 30 have no entry.
#include <array>
#include <string>
#include <string_view>

namespace s30 {

struct MissionTerms {
    int number = 0;
    std::string_view objective;
    std::string_view star1Text;
    int kills = 0;
    int headshots = 0;
    int timeLeft = 0; // seconds still on the clock
    int gold = 0;
    int cash = 0;
    // Unit after the time threshold in the star-3 text; one mission words it as a share.
    std::string_view timeUnit = "S";
};

class MissionCatalogue {
public:
    static constexpr int kMissionCount = 30;

    // The entry of mission `_levelId`, or null outside 1 to 30.
    static const MissionTerms* Find(int _levelId);
    static const std::array<MissionTerms, kMissionCount>& All();

    static std::string Title(const MissionTerms& terms);     // "MISSION 7"
    static std::string RewardText(int amount);               // "+100"
    static std::string Star2Text(const MissionTerms& terms); // "ACCOMPLISH WITH HEADSHOTS ≥ 1"
    static std::string Star3Text(const MissionTerms& terms); // "ACCOMPLISH WITH TIME ≥ 20S"
};

} // namespace s30
