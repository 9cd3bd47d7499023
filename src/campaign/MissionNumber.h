#pragma once
// A mission number that is known to name a row of the mission table. Numbers from outside (the
// record, a level button's name, the command line) become one only through From or Parse, which
// answer nothing out of range; past that edge no code checks the range again.
#include <compare>
#include <cstddef>
#include <optional>
#include <string_view>

#include "campaign/MissionTable.h"

namespace s30 {

class MissionNumber {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = kMissionCount;

    static constexpr std::optional<MissionNumber> From(int number) {
        if (number < kFirst || number > kLast) {
            return std::nullopt;
        }
        return MissionNumber(number);
    }
    // Exactly the decimal digits of a mission number: "7", never "07", "+7" or "7 ".
    static std::optional<MissionNumber> Parse(std::string_view text);

    static constexpr MissionNumber First() { return MissionNumber(kFirst); }
    static constexpr MissionNumber Last() { return MissionNumber(kLast); }

    constexpr int value() const { return number; }
    constexpr std::size_t index() const { return std::size_t(number - kFirst); }
    constexpr const Mission& row() const { return kMissions[index()]; }

    friend constexpr auto operator<=>(MissionNumber, MissionNumber) = default;

private:
    constexpr explicit MissionNumber(int n) : number(n) {}

    int number;
};

} // namespace s30
