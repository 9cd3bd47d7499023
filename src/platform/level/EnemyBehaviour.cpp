/*
 * Translates between behaviour bits and the words level files use, with a single table behind
 * parsing, printing and the list in error messages.
 */
#include "platform/level/EnemyBehaviour.h"

#include <array>
#include <utility>

namespace s30 {

namespace {

// A new behaviour needs a row here and a larger array size; without a row its word is refused as
// unknown and its name prints as "?".
constexpr std::array<std::pair<EnemyBehaviour, const char*>, 9> kNames{{
    {EnemyBehaviour::Patrol, "patrol"},
    {EnemyBehaviour::Investigate, "investigate"},
    {EnemyBehaviour::TakeCover, "take_cover"},
    {EnemyBehaviour::Peek, "peek"},
    {EnemyBehaviour::Advance, "advance"},
    {EnemyBehaviour::Flank, "flank"},
    {EnemyBehaviour::FallBack, "fall_back"},
    {EnemyBehaviour::Search, "search"},
    {EnemyBehaviour::ThrowGrenade, "throw_grenade"},
}};

} // namespace

// The match is exact, so "Patrol" with a capital is not found.
std::optional<EnemyBehaviour> EnemyBehaviourNamed(std::string_view name) {
    for (const auto& [behaviour, text] : kNames) {
        if (name == text) {
            return behaviour;
        }
    }
    return std::nullopt;
}

// Expects a single bit; a combination of bits matches no row and gives "?".
const char* EnemyBehaviourName(EnemyBehaviour behaviour) {
    for (const auto& [known, text] : kNames) {
        if (known == behaviour) {
            return text;
        }
    }
    return "?";
}

std::string EnemyBehaviourNames() {
    std::string all;
    for (const auto& entry : kNames) {
        // The separator goes before an entry unless it is the first, so none trails.
        all += (all.empty() ? "" : ", ") + std::string(entry.second);
    }
    return all;
}

} // namespace s30
