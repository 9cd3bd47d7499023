// Conversions between stored numbers and the menus' texts, including values no screen would write.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frontend/FrontendNumbers.h"

namespace s30::test {

// Checks the conversions between stored numbers and menu figures with ordinary values, limits and
// damaged input. Values meant for display are brought into range, so a bad record still gives
// something to show. Parsing and subtraction return an empty optional instead, so the caller can
// tell a refusal from a real zero. The functions are called directly and share no state between
// tests.
TEST(FrontendNumbersTest, PercentRoundsHalvesToEvenAndNeverOverflows) {
    struct Case {
        float value;
        int percent;
    };
    // 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 goes to the even 12 and
    // 37.5 to the even 38. Huge values and infinity stop at one hundred million either way, since
    // converting an out-of-range float to int is undefined. NaN has no nearest limit and reads as
    // 0.
    const Case cases[] = {
        {0.5f, 50},
        {0.125f, 12},
        {0.375f, 38},
        {0.05f, 5},
        {0.95f, 95},
        {0.0f, 0},
        {-0.125f, -12},
        {1.0e30f, 100000000},
        {-1.0e30f, -100000000},
        {std::numeric_limits<float>::infinity(), 100000000},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrontendNumbers::Percent(c.value), c.percent) << c.value;
    }
    EXPECT_EQ(FrontendNumbers::PercentText(0.125f), "12%");
}

TEST(FrontendNumbersTest, SliderValueKeepsStoredSensitivityInsideTheRange) {
    struct Case {
        float stored;
        float shown;
    };
    // Stored values beyond 0.05 to 0.95 move to the nearer end, infinity included. NaN compares
    // false with both ends, so it needs the separate fallback, 0.5.
    const Case cases[] = {
        {0.5f, 0.5f},
        {0.01f, 0.05f},
        {7.0f, 0.95f},
        {-3.0f, 0.05f},
        {std::numeric_limits<float>::infinity(), 0.95f},
        {std::numeric_limits<float>::quiet_NaN(), 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrontendNumbers::SliderValue(c.stored, 0.05f, 0.95f, 0.5f), c.shown) << c.stored;
    }
}

TEST(FrontendNumbersTest, ParseWholeAcceptsOnlyPlainDecimalIntegersInRange) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // The whole text must be the number: spaces, a plus sign, separators or trailing letters
    // refuse it. The lowest value has a magnitude one above the highest, so "-2147483648" is
    // accepted while "2147483648" is refused rather than wrapped.
    const Case cases[] = {
        {"5500", 5500},
        {"0", 0},
        {"-3", -3},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"+5", std::nullopt},
        {"12a", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"1,000", std::nullopt},
        {"lots", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrontendNumbers::ParseWhole(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(FrontendNumbersTest, SubtractRefusesResultsOutsideThirtyTwoBits) {
    EXPECT_EQ(FrontendNumbers::Subtract(5500, 5500), 0);
    EXPECT_EQ(FrontendNumbers::Subtract(65000, 1), 64999);
    // The true result is 2147483648, one past the maximum; signed overflow is undefined, so it has
    // to be detected without computing it in 32 bits.
    EXPECT_EQ(FrontendNumbers::Subtract(std::numeric_limits<int32_t>::max(), -1), std::nullopt);
    EXPECT_EQ(FrontendNumbers::Subtract(std::numeric_limits<int32_t>::min(), 1), std::nullopt);
}

TEST(FrontendNumbersTest, StoredStarsAndUnlockedLevelsAreBroughtIntoRange) {
    const std::pair<int, int> stars[] = {{0, 0},
                                         {2, 2},
                                         {3, 3},
                                         {4, 3},
                                         {-1, 0},
                                         {std::numeric_limits<int>::max(), 3},
                                         {std::numeric_limits<int>::min(), 0}};
    for (const auto& [stored, shown] : stars) {
        EXPECT_EQ(FrontendNumbers::StarsShown(stored), shown) << stored;
    }
    struct Opening {
        int unlocked;
        int mission;
        int page;
    };
    // A page holds five missions, so 5 is on page 1, 6 on page 2 and 30 on page 6. Counts outside
    // 1 to 30 are clamped first: 31 opens mission 30, and 0 opens mission 1.
    const Opening openings[] = {{1, 1, 1},
                                {5, 5, 1},
                                {6, 6, 2},
                                {7, 7, 2},
                                {26, 26, 6},
                                {30, 30, 6},
                                {31, 30, 6},
                                {99, 30, 6},
                                {0, 1, 1},
                                {-4, 1, 1},
                                {std::numeric_limits<int>::min(), 1, 1}};
    for (const Opening& o : openings) {
        EXPECT_EQ(FrontendNumbers::OpeningMission(o.unlocked), o.mission) << o.unlocked;
        // PageOf gets the raw count, not the result of OpeningMission, so it must do its own
        // clamping to agree with it.
        EXPECT_EQ(FrontendNumbers::PageOf(o.unlocked), o.page) << o.unlocked;
    }
}

} // namespace s30::test
