// The bot's weapon ratings: the order it draws and the campaign buys in, and the ranges it fights at.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "app/bot/WeaponChoice.h"
#include "platform/fps/WeaponTable.h"

namespace s30 {
namespace {

const WeaponSpec& Spec(const char* name) {
    return WeaponTable::Specs()[std::size_t(WeaponTable::IndexOf(name))];
}

TEST(WeaponChoice, RatesTheArmouryAboveTheSidearmAndTheShotgunForCloseWork) {
    const struct {
        const char* better;
        const char* worse;
        float distance;
    } cases[] = {
        {"SCRifle", "Pistol", 20}, {"CQ16", "SCRifle", 20},  {"SCRifle", "Slugger", 20},
        {"AMRifle", "SMG3", 60},   {"Slugger", "Pistol", 4}, {"SMG", "Pistol", 20},
    };
    for (const auto& c : cases) {
        EXPECT_GT(WeaponChoice::Score(Spec(c.better), c.distance),
                  WeaponChoice::Score(Spec(c.worse), c.distance))
            << c.better << " over " << c.worse << " at " << c.distance;
    }
}

TEST(WeaponChoice, AWeaponThatCannotHurtScoresNothingAndReachesNoFarther) {
    WeaponSpec spec = Spec("SCRifle");
    const struct {
        float damage, rpm;
        int magazine;
    } cases[] = {{0, 600, 30}, {NAN, 600, 30}, {32, 0, 30}, {32, NAN, 30}, {32, 600, 0}, {-5, 600, 30}};
    for (const auto& c : cases) {
        spec.damage = c.damage;
        spec.roundsPerMinute = c.rpm;
        spec.magazineSize = c.magazine;
        EXPECT_EQ(WeaponChoice::Score(spec), 0.0f);
        EXPECT_EQ(WeaponChoice::Reach(spec, 100, 50), WeaponChoice::kPointBlank);
    }
}

TEST(WeaponChoice, BestPicksAmongHeldWeaponsOnly) {
    const auto& specs = WeaponTable::Specs();
    std::array<const WeaponSpec*, WeaponTable::kCount> all{};
    for (std::size_t i = 0; i < specs.size(); ++i) {
        all[i] = &specs[i];
    }
    const struct {
        std::array<bool, WeaponTable::kCount> held;
        int best;
    } cases[] = {
        {{true, false, false, false, false, false, false}, 0},
        {{true, true, false, false, false, false, false}, 1},
        {{true, true, false, true, false, false, false}, 3},
        {{true, false, false, false, false, false, true}, 0},
        {{false, false, false, false, false, false, false}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeaponChoice::Best(all, c.held), c.best);
    }
    // A missing weapon is never chosen.
    std::array<const WeaponSpec*, 2> gap{nullptr, &specs[0]};
    std::array<bool, 2> held{true, true};
    EXPECT_EQ(WeaponChoice::Best(gap, held), 1);
}

TEST(WeaponChoice, AimingAtTheHeadPaysAtEveryDistance) {
    for (const char* name : {"Pistol", "SCRifle", "Slugger"}) {
        for (float d : {2.0f, 10.0f, 25.0f, 60.0f}) {
            EXPECT_GE(WeaponChoice::ExpectedDamage(Spec(name), d, true),
                      WeaponChoice::ExpectedDamage(Spec(name), d, false))
                << name << " at " << d;
        }
    }
    // Up close every shot lands: a head hit of the rifle kills outright, a chest hit does its damage.
    EXPECT_FLOAT_EQ(WeaponChoice::ExpectedDamage(Spec("SCRifle"), 2, true), 100.0f);
    EXPECT_FLOAT_EQ(WeaponChoice::ExpectedDamage(Spec("SCRifle"), 2, false), 32.0f);
}

TEST(WeaponChoice, ReachShrinksWithTheRoundsToSpare) {
    const struct {
        const char* name;
        float hitPoints, rounds;
        float low, high;
    } cases[] = {
        {"AMRifle", 100, 2, 35, 35},  // one shot, one kill, as far as the bot fights
        {"Pistol", 100, 5, 10, 22},   // a handful of rounds: walk up for the head
        {"Pistol", 100, 0.5f, 3, 3},  // nothing to spare: point blank only
        {"SCRifle", 100, 15, 30, 35}, // plenty
        {"SCRifle", 0, 15, 30, 35},   // a dying enemy needs little
    };
    for (const auto& c : cases) {
        const float reach = WeaponChoice::Reach(Spec(c.name), c.hitPoints, c.rounds);
        EXPECT_GE(reach, c.low) << c.name << " " << c.rounds;
        EXPECT_LE(reach, c.high) << c.name << " " << c.rounds;
    }
    WeaponSpec shortArm = Spec("AMRifle");
    shortArm.range = 12.0f;
    EXPECT_LE(WeaponChoice::Reach(shortArm, 100, 10), 12.0f);
    shortArm.range = 2.0f;
    EXPECT_LE(WeaponChoice::Reach(shortArm, 100, 10), 2.0f);
}

} // namespace
} // namespace s30
