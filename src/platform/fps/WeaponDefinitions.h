#pragma once
// Every weapon of the game, one row each: its number, shown name, kind and handling (name, fire sound,
// damage, cadence, magazine, spread, zoom and kick, as the framework fires it), what the armoury asks for it
// and shows of it (prices and the five detail bars), and the side-view art it is drawn with. The
// framework builds its inventory from these rows, the armoury, the record's weapon keys, the bot and
// the asset generator read them, so adding a weapon is adding a row (and its art and sound).
//
// The table sits in the framework because the framework fires these weapons and platform code may
// not include game code; the armoury's figures ride along as plain data the framework ignores.
// Row 0 is the sidearm: always held, never sold. Rows 1 on are the armoury's weapons, in its
// numbering: the record's WeaponId and Weapon<n> keys and the armoury's Model<n> objects.
#include <array>
#include <string_view>

#include "platform/fps/WeaponSpec.h"

namespace s30 {

enum class WeaponKind { Pistol, AssaultRifle, SniperRifle, Carbine, SubmachineGun, Shotgun };

struct WeaponPrices {
    int gold = 0;
    int cash = 0;
};

struct WeaponDefinition {
    int id = 0;
    // What the player reads under its side view.
    std::string_view displayName;
    WeaponKind kind = WeaponKind::Pistol;
    WeaponSpec spec;
    WeaponPrices prices;
    // Lit bars of the armoury's detail rows 1 to 5, out of five.
    std::array<int, 5> bars{};
    // The side-view sprite of the armoury and the HUD.
    std::string_view art;

    constexpr std::string_view name() const { return spec.name; }
};

inline constexpr auto kWeaponDefinitions = std::to_array<WeaponDefinition>({
    {.id = 0,
     .displayName = "PISTOL",
     .kind = WeaponKind::Pistol,
     .spec = {.name = "Pistol",
              .sound = "Sounds/Weapons/Pistol",
              .damage = 25,
              .pellets = 1,
              .roundsPerMinute = 300,
              .magazineSize = 12,
              .spareAmmunition = 60,
              .reloadSeconds = 1.4f,
              .hipSpread = 2.5f,
              .zoomedSpread = 1.2f,
              .pelletSpread = 0,
              .zoomedFieldOfView = 50,
              .range = 80,
              .recoil = 1.5f},
     .art = "Graphics/UI/Weapons/Pistol"},
    {.id = 1,
     .displayName = "SC RIFLE",
     .kind = WeaponKind::AssaultRifle,
     .spec = {.name = "SCRifle",
              .sound = "Sounds/Weapons/SCRifle",
              .damage = 32,
              .pellets = 1,
              .roundsPerMinute = 600,
              .magazineSize = 30,
              .spareAmmunition = 120,
              .reloadSeconds = 2.2f,
              .hipSpread = 2.0f,
              .zoomedSpread = 0.5f,
              .pelletSpread = 0,
              .zoomedFieldOfView = 40,
              .range = 100,
              .recoil = 0.8f},
     .prices = {.gold = 3500, .cash = 35000},
     .bars = {4, 4, 3, 4, 3},
     .art = "Graphics/UI/Weapons/SCRifle"},
    {.id = 2,
     .displayName = "AM RIFLE",
     .kind = WeaponKind::SniperRifle,
     .spec = {.name = "AMRifle",
              .sound = "Sounds/Weapons/AMRifle",
              .damage = 45,
              .pellets = 1,
              .roundsPerMinute = 300,
              .magazineSize = 20,
              .spareAmmunition = 60,
              .reloadSeconds = 2.8f,
              .hipSpread = 3.0f,
              .zoomedSpread = 0.05f,
              .pelletSpread = 0,
              .zoomedFieldOfView = 12,
              .range = 150,
              .recoil = 3.0f},
     .prices = {.gold = 4500, .cash = 45000},
     .bars = {4, 3, 4, 3, 3},
     .art = "Graphics/UI/Weapons/AMRifle"},
    {.id = 3,
     .displayName = "CQ16 CARBINE",
     .kind = WeaponKind::Carbine,
     .spec = {.name = "CQ16",
              .sound = "Sounds/Weapons/CQ16",
              .damage = 34,
              .pellets = 1,
              .roundsPerMinute = 800,
              .magazineSize = 30,
              .spareAmmunition = 120,
              .reloadSeconds = 1.8f,
              .hipSpread = 2.0f,
              .zoomedSpread = 0.6f,
              .pelletSpread = 0,
              .zoomedFieldOfView = 45,
              .range = 100,
              .recoil = 0.7f},
     .prices = {.gold = 5500, .cash = 55000},
     .bars = {4, 4, 3, 5, 3},
     .art = "Graphics/UI/Weapons/CQ16"},
    {.id = 4,
     .displayName = "SMG",
     .kind = WeaponKind::SubmachineGun,
     .spec = {.name = "SMG",
              .sound = "Sounds/Weapons/SMG",
              .damage = 48,
              .pellets = 1,
              .roundsPerMinute = 450,
              .magazineSize = 40,
              .spareAmmunition = 160,
              .reloadSeconds = 2.4f,
              .hipSpread = 2.0f,
              .zoomedSpread = 0.8f,
              .pelletSpread = 0,
              .zoomedFieldOfView = 50,
              .range = 150,
              .recoil = 1.0f},
     .prices = {.gold = 6500, .cash = 65000},
     .bars = {5, 4, 4, 3, 4},
     .art = "Graphics/UI/Weapons/SMG"},
    {.id = 5,
     .displayName = "SMG3",
     .kind = WeaponKind::SubmachineGun,
     .spec = {.name = "SMG3",
              .sound = "Sounds/Weapons/SMG3",
              .damage = 22,
              .pellets = 1,
              .roundsPerMinute = 950,
              .magazineSize = 50,
              .spareAmmunition = 200,
              .reloadSeconds = 1.6f,
              .hipSpread = 2.0f,
              .zoomedSpread = 0.8f,
              .pelletSpread = 0,
              .zoomedFieldOfView = 50,
              .range = 150,
              .recoil = 0.5f},
     .prices = {.gold = 7500, .cash = 75000},
     .bars = {3, 4, 4, 5, 5},
     .art = "Graphics/UI/Weapons/SMG3"},
    {.id = 6,
     .displayName = "SLUGGER",
     .kind = WeaponKind::Shotgun,
     .spec = {.name = "Slugger",
              .sound = "Sounds/Weapons/Slugger",
              .damage = 9,
              .pellets = 8,
              .roundsPerMinute = 750,
              .magazineSize = 50,
              .spareAmmunition = 150,
              .reloadSeconds = 1.6f,
              .hipSpread = 2.0f,
              .zoomedSpread = 1.0f,
              .pelletSpread = 3.5f,
              .zoomedFieldOfView = 50,
              .range = 150,
              .recoil = 1.8f},
     .prices = {.gold = 8500, .cash = 85000},
     .bars = {5, 4, 4, 5, 5},
     .art = "Graphics/UI/Weapons/Slugger"},
});

// The sidearm, and how many weapons the armoury sells.
inline constexpr int kSidearmId = 0;

// The row of the weapon with this framework name, or null.
constexpr const WeaponDefinition* FindWeaponDefinition(std::string_view name) {
    for (const WeaponDefinition& definition : kWeaponDefinitions) {
        if (definition.name() == name) {
            return &definition;
        }
    }
    return nullptr;
}
inline constexpr int kArmouryWeaponCount = int(kWeaponDefinitions.size()) - 1;

// Row n holds weapon n; the framework and the armoury index by it.
constexpr bool WeaponsNumberedInOrder() {
    for (std::size_t i = 0; i < kWeaponDefinitions.size(); ++i) {
        if (kWeaponDefinitions[i].id != int(i)) {
            return false;
        }
    }
    return true;
}
static_assert(WeaponsNumberedInOrder(), "weapons must be listed from the sidearm (0) in order");

} // namespace s30
