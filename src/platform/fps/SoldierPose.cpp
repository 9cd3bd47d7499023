/*
 * Looks up the printed name of an animation and mixes two poses field by field along a straight
 * line.
 */
#include "platform/fps/SoldierPose.h"

#include <array>

namespace s30 {

namespace {

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

const char* SoldierAnimName(SoldierAnim anim) {
    const auto index = std::size_t(anim);
    // A value past the last name gives "?" instead of reading beyond the array.
    return index < kSoldierAnimNames.size() ? kSoldierAnimNames[index] : "?";
}

SoldierPose SoldierPose::Blend(const SoldierPose& from, const SoldierPose& to, float t) {
    // The values are positional: their order must match SoldierPose's field declarations.
    return {Mix(from.legL, to.legL, t),
            Mix(from.legR, to.legR, t),
            Mix(from.armL, to.armL, t),
            Mix(from.armR, to.armR, t),
            Mix(from.armRollL, to.armRollL, t),
            Mix(from.armRollR, to.armRollR, t),
            Mix(from.torsoPitch, to.torsoPitch, t),
            Mix(from.torsoRoll, to.torsoRoll, t),
            Mix(from.headPitch, to.headPitch, t),
            Mix(from.drop, to.drop, t)};
}

} // namespace s30
