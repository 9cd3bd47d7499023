#pragma once
// The regions of an enemy's body that hits are told apart by, with their names in console commands.
#include <optional>
#include <string_view>

namespace s30 {

enum class BodyRegion { Head, Torso, Arm, Leg };

constexpr std::string_view BodyRegionName(BodyRegion region) {
    switch (region) {
    case BodyRegion::Head:
        return "head";
    case BodyRegion::Torso:
        return "torso";
    case BodyRegion::Arm:
        return "arm";
    case BodyRegion::Leg:
        return "leg";
    }
    return "torso";
}

constexpr std::optional<BodyRegion> ParseBodyRegion(std::string_view name) {
    for (BodyRegion r : {BodyRegion::Head, BodyRegion::Torso, BodyRegion::Arm, BodyRegion::Leg}) {
        if (BodyRegionName(r) == name) {
            return r;
        }
    }
    return std::nullopt;
}

} // namespace s30
