#pragma once
// What an enemy may do beyond standing and firing at a player in sight and chasing one it has lost:
// one bit per behaviour, named in the level file by lower-case words with underscores. An enemy
// without a behaviour falls back on the plainer one (no take_cover: it fights in the open; no flank:
// it chases straight; no investigate: it turns toward a sound but stays put).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace s30 {

enum class EnemyBehaviour : std::uint16_t {
    Patrol = 1u << 0,
    Investigate = 1u << 1,
    TakeCover = 1u << 2,
    Peek = 1u << 3,
    Advance = 1u << 4,
    Flank = 1u << 5,
    FallBack = 1u << 6,
    Search = 1u << 7,
    ThrowGrenade = 1u << 8,
};

// A set of behaviours, one bit each.
using EnemyBehaviours = std::uint16_t;

inline constexpr EnemyBehaviours kEveryEnemyBehaviour = (1u << 9) - 1u;

constexpr bool Has(EnemyBehaviours set, EnemyBehaviour behaviour) {
    return (set & static_cast<EnemyBehaviours>(behaviour)) != 0;
}

// The behaviour a level file names, or nothing for a name the game does not know.
std::optional<EnemyBehaviour> EnemyBehaviourNamed(std::string_view name);
const char* EnemyBehaviourName(EnemyBehaviour behaviour);
// Every known name, comma separated, for error messages.
std::string EnemyBehaviourNames();

} // namespace s30
