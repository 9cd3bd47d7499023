#pragma once
// The framework's weapon order, taken from the weapon definitions: index 0 the sidearm, always held
// and the fallback when the starting weapon is not held; indices 1 on the armoury's weapons, in the
// armoury's numbering. docs/fps.md explains the numbers against the armoury's rating bars.
#include <array>
#include <cstddef>

#include "platform/fps/WeaponDefinitions.h"
#include "platform/fps/WeaponSpec.h"

namespace s30 {

struct WeaponTable {
    static constexpr std::size_t kCount = kWeaponDefinitions.size();
    static constexpr int kSidearm = kSidearmId;

    // The handling of every weapon, in the framework's order.
    static const std::array<WeaponSpec, kCount>& Specs();
    // The index of the weapon with this name, or -1.
    static int IndexOf(const char* name);
};

} // namespace s30
