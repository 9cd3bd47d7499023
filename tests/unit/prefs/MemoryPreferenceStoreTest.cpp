/*
 * Checks that the in-memory store remembers the type of each entry along with its value. A read
 * gives the stored value only when the type matches and a float is finite; otherwise it gives the
 * caller's default. The table writes one value per case and reads it back through all three
 * getters, and a separate test overwrites an entry with another type.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <limits>

namespace s30 {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();

// What a typed read returns for a stored entry, with defaults 7, 2.5 and "fallback".
struct ReadCase {
    const char* name;
    PrefValue stored;
    int32_t asInt;
    float asFloat;
    std::string asText;
};

class MemoryStoreReads : public testing::TestWithParam<ReadCase> {};

TEST_P(MemoryStoreReads, ReadOnlyTheStoredTypeAndOnlyRepresentableValues) {
    const ReadCase& c = GetParam();
    MemoryPreferenceStore store;
    // The setter is chosen at compile time from the type the variant holds, so each value goes in
    // through the call for its own type.
    std::visit(
        [&store](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                store.SetInt("Key", value);
            } else if constexpr (std::is_same_v<T, float>) {
                store.SetFloat("Key", value);
            } else {
                store.SetString("Key", value);
            }
        },
        c.stored);
    EXPECT_EQ(store.GetInt("Key", 7), c.asInt);
    EXPECT_EQ(store.GetFloat("Key", 2.5f), c.asFloat);
    EXPECT_EQ(store.GetString("Key", "fallback"), c.asText);
    // The stored entry must not affect other keys: one that was never written gives the default.
    EXPECT_EQ(store.GetInt("Other", 7), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemoryStoreReads,
    testing::Values(ReadCase{"Integer", int32_t{-3}, -3, 2.5f, "fallback"},
                    ReadCase{"Float", 0.75f, 7, 0.75f, "fallback"},
                    ReadCase{"Text", std::string("Unlocked"), 7, 2.5f, "Unlocked"},
                    ReadCase{"EmptyText", std::string(), 7, 2.5f, ""},
                    ReadCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 7, 2.5f, "fallback"},
                    ReadCase{"Infinity", inf, 7, 2.5f, "fallback"},
                    ReadCase{"NegativeInfinity", -inf, 7, 2.5f, "fallback"}),
    [](const testing::TestParamInfo<ReadCase>& named) { return std::string(named.param.name); });

TEST(MemoryStore, AWriteOfAnotherTypeReplacesTheEntryAndItsType) {
    MemoryPreferenceStore store;
    store.SetInt("Music", 1);
    store.SetString("Music", "Off");
    // The default 0 and not the earlier 1: the old integer is gone, not kept beside the text.
    EXPECT_EQ(store.GetInt("Music", 0), 0);
    EXPECT_EQ(store.GetString("Music", "On"), "Off");
    EXPECT_EQ(store.Peek("Music"), std::optional<PrefValue>(std::string("Off")));
    EXPECT_EQ(store.Peek("Absent"), std::nullopt);
}

} // namespace
} // namespace s30
