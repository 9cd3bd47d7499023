/*
 * Pins down how PlayerRecord turns raw store entries into game values: key names, defaults,
 * accepted ranges and exact text encodings. Tests often work on both sides, writing through one
 * interface and reading through the other, so an error shared by a setter and its getter cannot
 * hide. Nearly all use a new in-memory store for each case, which keeps cases independent; the
 * last one uses the SQLite store in a temporary directory to show that values and types survive
 * from one run to the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>

#include "RecordTestSupport.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "record/PlayerRecord.h"

namespace s30 {
namespace {

using P = PlayerRecord;

// Each read returns a string so that int, float and text keys fit one table. std::to_string prints
// a float with six decimals, which is why Sensitivity is expected as 0.500000.
struct FreshRead {
    const char* what;
    std::function<std::string(const PreferenceStore&)> read;
    std::string expected;
};

TEST(PlayerRecordTest, AFreshRecordReadsTheDefaultOfEveryKey) {
    const FreshRead cases[] = {
        {"LevelId", [](auto& s) { return std::to_string(P::LevelId(s)->value()); }, "1"},
        {"UnlockedLevels", [](auto& s) { return std::to_string(P::UnlockedLevels(s)); }, "1"},
        {"Stars1", [](auto& s) { return std::to_string(P::Stars(s, 1)); }, "0"},
        {"Stars30", [](auto& s) { return std::to_string(P::Stars(s, 30)); }, "0"},
        {"star total", [](auto& s) { return std::to_string(P::StarTotal(s)); }, "0"},
        {"Gold", [](auto& s) { return std::to_string(P::Gold(s)); }, "0"},
        {"Cash", [](auto& s) { return std::to_string(P::Cash(s)); }, "0"},
        {"WeaponId", [](auto& s) { return std::to_string(P::WeaponId(s)); }, "1"},
        {"Weapon1", [](auto& s) { return P::WeaponState(s, 1); }, "Locked"},
        {"Weapon6", [](auto& s) { return P::WeaponState(s, 6); }, "Locked"},
        {"RateUs", [](auto& s) { return std::to_string(P::RateUs(s)); }, "0"},
        {"Music", [](auto& s) { return P::Music(s); }, "On"},
        {"Sound", [](auto& s) { return P::Sound(s); }, "On"},
        {"Sensitivity", [](auto& s) { return std::to_string(P::Sensitivity(s)); }, "0.500000"},
    };
    // The store is const and shared by the cases, so reading a default cannot store it and affect
    // a later case.
    const MemoryPreferenceStore prefs;
    for (const auto& c : cases) {
        EXPECT_EQ(c.read(prefs), c.expected) << c.what;
    }
}

TEST(PlayerRecordTest, NumberedKeysAreTheWordFollowedByTheDecimalNumber) {
    EXPECT_EQ(P::KeyName(RecordKeyId::Stars, 7), "Stars7");
    EXPECT_EQ(P::KeyName(RecordKeyId::Stars, 30), "Stars30");
    EXPECT_EQ(P::KeyName(RecordKeyId::Weapon, 3), "Weapon3");
    EXPECT_EQ(P::KeyName(RecordKeyId::Gold), "Gold");

    MemoryPreferenceStore prefs;
    P::SetStars(prefs, 7, 3);
    P::UnlockWeapon(prefs, 3);
    // Read through the raw store with defaults that differ from the expected values, so an entry
    // written under another name would fail instead of passing by chance.
    EXPECT_EQ(prefs.GetInt("Stars7", -1), 3);
    EXPECT_EQ(prefs.GetString("Weapon3", ""), "Unlocked");
}

TEST(PlayerRecordTest, NumbersOutsideAKeysRangeReadTheDefaultAndWriteNothing) {
    MemoryPreferenceStore prefs;
    // Missions run from 1 to 30, so these are the neighbours on both sides and a negative number.
    // The Peek calls below check that no entry was made under the name such a number would give.
    for (int mission : {0, -1, 31}) {
        P::SetStars(prefs, mission, 3);
        EXPECT_EQ(P::Stars(prefs, mission), 0) << mission;
    }
    // Weapon 6 has a key, 7 is the first number past the range.
    P::UnlockWeapon(prefs, 7);
    EXPECT_FALSE(P::WeaponOwned(prefs, 7));
    EXPECT_FALSE(prefs.Peek("Stars31"));
    EXPECT_FALSE(prefs.Peek("Stars0"));
    EXPECT_FALSE(prefs.Peek("Weapon7"));
}

// One addition, applied to Gold and to Cash alike: the balance before, the signed amount, and the
// balance after clamping.
struct Saturation {
    int start;
    int amount;
    int expected;
};

// INT_MAX - 100 plus 500 would pass the limit by 400, and signed overflow is undefined in C++, so
// the sum has to be clamped before it is an int. The returned balance and the stored one must
// agree.
TEST(PlayerRecordTest, AddingToABalanceStopsAtThe32BitLimits) {
    const Saturation cases[] = {
        {0, 500, 500},
        {-5, 3, -2},
        {INT_MAX - 100, 500, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN + 10, -500, INT_MIN},
    };
    for (const auto& c : cases) {
        MemoryPreferenceStore prefs;
        P::SetGold(prefs, c.start);
        P::SetCash(prefs, c.start);
        EXPECT_EQ(P::AddGold(prefs, c.amount), c.expected) << c.start << " + " << c.amount;
        EXPECT_EQ(P::AddCash(prefs, c.amount), c.expected) << c.start << " + " << c.amount;
        EXPECT_EQ(P::Gold(prefs), c.expected);
        EXPECT_EQ(P::Cash(prefs), c.expected);
    }
}

TEST(PlayerRecordTest, OnlyTheExactEncodingsCountAsOwnedSoundOnAndNotRated) {
    struct Text {
        const char* stored;
        bool owned;
        bool soundOn;
    };
    const Text texts[] = {{"Unlocked", true, false}, {"On", false, true},        {"unlocked", false, false},
                          {"Locked", false, false},  {"", false, false},         {"on", false, false},
                          {"Off", false, false},     {"Unlocked ", false, false}};
    // Each text goes into both keys, so the word that is right for one is also tried as a wrong
    // value for the other. Case and a trailing space matter: no trimming or folding is done.
    for (const auto& t : texts) {
        MemoryPreferenceStore prefs;
        prefs.SetString("Weapon2", t.stored);
        prefs.SetString("Sound", t.stored);
        EXPECT_EQ(P::WeaponOwned(prefs, 2), t.owned) << '"' << t.stored << '"';
        EXPECT_EQ(P::SoundOn(prefs), t.soundOn) << '"' << t.stored << '"';
    }
    // Any value other than 0 counts as rated, even a negative one; the empty store below reads 0
    // and is not rated.
    for (int rateUs : {1, 2, -1}) {
        MemoryPreferenceStore prefs;
        P::SetRateUs(prefs, rateUs);
        EXPECT_TRUE(P::Rated(prefs)) << rateUs;
    }
    EXPECT_FALSE(P::Rated(MemoryPreferenceStore{}));
}

TEST(PlayerRecordTest, GraphicsSettingsReadTheirDeviceDefaultsAndStayInRange) {
    EXPECT_EQ(P::RenderScale(MemoryPreferenceStore{}, false), 1.0f);
    EXPECT_EQ(P::RenderScale(MemoryPreferenceStore{}, true), 0.75f);
    EXPECT_EQ(P::FrameCap(MemoryPreferenceStore{}, false), 0);
    EXPECT_EQ(P::FrameCap(MemoryPreferenceStore{}, true), 60);

    struct Scale {
        float stored;
        float desktop;
        float touch;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Finite values are clamped to 0.5 to 1, so 0.2 gives 0.5 and 2 gives 1 on either device. NaN
    // and the infinities are not clamped but read the device default, which is why positive
    // infinity gives 0.75 on touch and not 1.
    const Scale scales[] = {{0.5f, 0.5f, 0.5f}, {0.8f, 0.8f, 0.8f},  {1.0f, 1.0f, 1.0f}, {0.2f, 0.5f, 0.5f},
                            {0.0f, 0.5f, 0.5f}, {-3.0f, 0.5f, 0.5f}, {2.0f, 1.0f, 1.0f}, {nan, 1.0f, 0.75f},
                            {inf, 1.0f, 0.75f}, {-inf, 1.0f, 0.75f}};
    for (const Scale& c : scales) {
        MemoryPreferenceStore prefs;
        prefs.SetFloat("RenderScale", c.stored); // as an older or damaged record may hold it
        EXPECT_EQ(P::RenderScale(prefs, false), c.desktop) << c.stored;
        EXPECT_EQ(P::RenderScale(prefs, true), c.touch) << c.stored;
    }
    struct Cap {
        int stored;
        int desktop;
        int touch;
    };
    // Only 0, 30 and 60 are accepted. Other caps are not moved to the nearest one: 45 gives 0 on
    // desktop and 60 on touch, the device defaults.
    const Cap caps[] = {{30, 30, 30}, {60, 60, 60}, {0, 0, 0},        {45, 0, 60},
                        {-1, 0, 60},  {120, 0, 60}, {INT_MAX, 0, 60}, {INT_MIN, 0, 60}};
    for (const Cap& c : caps) {
        MemoryPreferenceStore prefs;
        P::SetFrameCap(prefs, c.stored);
        EXPECT_EQ(P::FrameCap(prefs, false), c.desktop) << c.stored;
        EXPECT_EQ(P::FrameCap(prefs, true), c.touch) << c.stored;
    }
    MemoryPreferenceStore written;
    // The raw read shows that the setter clamps 0.2 to 0.5 before storing, so the range does not
    // rest on the getter alone.
    P::SetRenderScale(written, 0.2f);
    EXPECT_EQ(written.GetFloat("RenderScale", 0.0f), 0.5f) << "a write keeps within the range";
    MemoryPreferenceStore typed;
    typed.SetString("RenderScale", "0.5");
    typed.SetFloat("FrameCap", 30.0f);
    // Each read uses the device whose default differs from the stored value, 1 against the text
    // 0.5 and 60 against the float 30, so a conversion would be noticed.
    EXPECT_EQ(P::RenderScale(typed, false), 1.0f);
    EXPECT_EQ(P::FrameCap(typed, true), 60);
}

// The stored values look convertible on purpose: the text 100 must not become 100 Gold, nor the
// int 2 a Sensitivity of 2.
TEST(PlayerRecordTest, AnEntryStoredWithAnotherTypeReadsItsDefault) {
    MemoryPreferenceStore prefs;
    prefs.SetString("Gold", "100");
    prefs.SetInt("Music", 1);
    prefs.SetInt("Sensitivity", 2);
    EXPECT_EQ(P::Gold(prefs), 0);
    EXPECT_EQ(P::Music(prefs), "On");
    EXPECT_EQ(P::Sensitivity(prefs), 0.5f);
}

TEST(PlayerRecordTest, WhatOneRunWritesTheNextReadsWithItsType) {
    test::TempDirectory dir;
    {
        SqlitePreferenceStore prefs(dir.Path());
        P::SetLevelId(prefs, *MissionNumber::From(4));
        P::SetStars(prefs, 4, 2);
        P::AddCash(prefs, 500);
        P::UnlockWeapon(prefs, 1);
        P::SetMusic(prefs, "Off");
        P::SetSensitivity(prefs, 0.2f);
    }
    SqlitePreferenceStore prefs(dir.Path());
    // Compares two optionals, so a missing or rejected LevelId fails here instead of being
    // dereferenced.
    EXPECT_EQ(P::LevelId(prefs), MissionNumber::From(4));
    EXPECT_EQ(P::Stars(prefs, 4), 2);
    EXPECT_EQ(P::StarTotal(prefs), 2);
    EXPECT_EQ(P::Cash(prefs), 500);
    EXPECT_TRUE(P::WeaponOwned(prefs, 1));
    EXPECT_EQ(P::Music(prefs), "Off");
    EXPECT_EQ(P::Sensitivity(prefs), 0.2f);
}

} // namespace
} // namespace s30
