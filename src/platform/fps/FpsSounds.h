#pragma once
// Resource paths of the framework's sound effects, in one place so the asset catalogue and the code
// cannot drift apart silently. Each weapon's shot is in its row of WeaponDefinitions.h.
namespace s30::fps_sounds {

inline constexpr const char* kReload = "Sounds/Weapons/Reload";
inline constexpr const char* kEmptyClick = "Sounds/Weapons/EmptyClick";
inline constexpr const char* kGrenadeThrow = "Sounds/Weapons/GrenadeThrow";
inline constexpr const char* kExplosion = "Sounds/World/Explosion";
inline constexpr const char* kImpacts[3] = {"Sounds/World/Impact1", "Sounds/World/Impact2",
                                            "Sounds/World/Impact3"};
inline constexpr const char* kWalk = "Sounds/Player/Walk";
inline constexpr const char* kRun = "Sounds/Player/Run";
inline constexpr const char* kJump = "Sounds/Player/Jump";
inline constexpr const char* kLand = "Sounds/Player/Land";
inline constexpr const char* kEnemyShot = "Sounds/Enemy/EnemyShot";
inline constexpr const char* kHeadshot = "Sounds/Jingles/Headshot";

} // namespace s30::fps_sounds
