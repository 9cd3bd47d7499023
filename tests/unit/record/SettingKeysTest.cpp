// Range-kept float settings and on/off settings: what a stored value reads as, and what a write
// stores, for every setting key with a range or an on/off text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "record/PlayerRecord.h"

namespace s30 {
namespace {

using P = PlayerRecord;

// FloatSetting hands out the table default when the key is absent and when NaN is stored, so a
// default outside the range would let a read leave it. A default on either end of the range is
// allowed.
TEST(SettingKeysTest, EveryRangedKeyHasItsDefaultInsideItsRange) {
    for (const RecordKey& key : record::kKeys) {
        if (record::HasRange(key)) {
            EXPECT_EQ(key.type, RecordType::Float) << key.name;
            EXPECT_GE(key.floatDefault, key.floatMin) << key.name;
            EXPECT_LE(key.floatDefault, key.floatMax) << key.name;
        }
    }
}

TEST(SettingKeysTest, AFloatSettingReadsWithinItsRange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        RecordKeyId key;
        float stored;
        float read;
    };
    // A value beyond an end reads as that end: 9.0 gives 3.0 and -1.0 gives 0.1. NaN is neither
    // below nor above a bound, so clamping by comparison has no end to give it; it must read as
    // the default, 1.0.
    const Case cases[] = {
        {RecordKeyId::MouseSensitivity, 2.5f, 2.5f},  {RecordKeyId::MouseSensitivity, 9.0f, 3.0f},
        {RecordKeyId::MouseSensitivity, -1.0f, 0.1f}, {RecordKeyId::MouseSensitivity, nan, 1.0f},
        {RecordKeyId::ZoomSensitivity, 0.5f, 0.5f},   {RecordKeyId::ZoomSensitivity, 5.0f, 2.0f},
    };
    for (const Case& c : cases) {
        // A fresh store for each case leaves the key absent for the first read, which must give
        // the table default before anything is written.
        MemoryPreferenceStore prefs;
        EXPECT_EQ(P::FloatSetting(prefs, c.key), record::Key(c.key).floatDefault) << record::Key(c.key).name;
        prefs.SetFloat(record::Key(c.key).name, c.stored);
        EXPECT_EQ(P::FloatSetting(prefs, c.key), c.read) << record::Key(c.key).name << " " << c.stored;
    }
}

TEST(SettingKeysTest, AFloatSettingIsStoredWithinItsRangeAndNaNIsNotStored) {
    MemoryPreferenceStore prefs;
    // Reads the store directly, because FloatSetting would clamp and hide an out-of-range value.
    // The fallback -7.0 matches none of the expected values, so a missing key fails the checks.
    const auto stored = [&prefs] { return prefs.GetFloat("MouseSensitivity", -7.0f); };
    P::SetFloatSetting(prefs, RecordKeyId::MouseSensitivity, 50.0f);
    EXPECT_EQ(stored(), 3.0f);
    // The 3.0 left by the write before must survive, which tells an ignored write apart from one
    // that stores a default or clears the key.
    P::SetFloatSetting(prefs, RecordKeyId::MouseSensitivity, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(stored(), 3.0f);
    P::SetFloatSetting(prefs, RecordKeyId::MouseSensitivity, 0.75f);
    EXPECT_EQ(stored(), 0.75f);
}

TEST(SettingKeysTest, AnOnOffSettingIsOnOnlyForOnAndReadsOtherTextsAsItsDefault) {
    struct Case {
        const char* stored;
        bool read;
    };
    // The match is exact and case-sensitive: "on" and "Yes" fall back to the default of InvertY,
    // which is off.
    const Case cases[] = {{"On", true}, {"Off", false}, {"on", false}, {"", false}, {"Yes", false}};
    for (const Case& c : cases) {
        MemoryPreferenceStore prefs;
        prefs.SetString("InvertY", c.stored);
        EXPECT_EQ(P::SwitchSetting(prefs, RecordKeyId::InvertY), c.read) << "'" << c.stored << "'";
    }
    MemoryPreferenceStore prefs;
    EXPECT_FALSE(P::SwitchSetting(prefs, RecordKeyId::InvertY));
    P::SetSwitchSetting(prefs, RecordKeyId::InvertY, true);
    EXPECT_EQ(prefs.GetString("InvertY", ""), "On");
    P::SetSwitchSetting(prefs, RecordKeyId::InvertY, false);
    EXPECT_EQ(prefs.GetString("InvertY", ""), "Off");
}

TEST(SettingKeysTest, AnAutoSettingFollowsTheDeviceUntilSetOnOrOff) {
    struct Case {
        const char* stored; // nullptr: absent
        bool touch;
        bool read;
    };
    // On and Off win over the device in both directions. Auto, an absent key and an unknown text
    // all take the value of the touch argument.
    const Case cases[] = {{nullptr, true, true},  {nullptr, false, false}, {"Auto", true, true},
                          {"Auto", false, false}, {"On", false, true},     {"Off", true, false},
                          {"junk", true, true}};
    for (const Case& c : cases) {
        MemoryPreferenceStore prefs;
        // Skipping the write keeps the key truly absent, which is a different case from storing an
        // empty text.
        if (c.stored) {
            prefs.SetString("AutoFire", c.stored);
        }
        EXPECT_EQ(P::SwitchSetting(prefs, RecordKeyId::AutoFire, c.touch), c.read)
            << (c.stored ? c.stored : "(absent)") << " touch=" << c.touch;
    }
}

} // namespace
} // namespace s30
