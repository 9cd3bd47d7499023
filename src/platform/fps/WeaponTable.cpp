/*
 * Copies the spec out of each weapon definition at compile time into one array, index for index,
 * and finds a weapon's index in it by name.
 */
#include "platform/fps/WeaponTable.h"

#include <cstring>

namespace s30 {

namespace {

constexpr std::array<WeaponSpec, WeaponTable::kCount> SpecsOfDefinitions() {
    std::array<WeaponSpec, WeaponTable::kCount> specs{};
    for (std::size_t i = 0; i < specs.size(); ++i) {
        specs[i] = kWeaponDefinitions[i].spec;
    }
    return specs;
}

constexpr std::array<WeaponSpec, WeaponTable::kCount> kSpecs = SpecsOfDefinitions();

} // namespace

const std::array<WeaponSpec, WeaponTable::kCount>& WeaponTable::Specs() {
    return kSpecs;
}

int WeaponTable::IndexOf(const char* name) {
    for (std::size_t i = 0; i < kSpecs.size(); ++i) {
        // A null name matches nothing and ends in -1, so strcmp never sees it.
        if (name && std::strcmp(kSpecs[i].name, name) == 0) {
            return int(i);
        }
    }
    return -1;
}

} // namespace s30
