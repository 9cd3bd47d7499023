/*
 * Feeds option texts to ParseAdsSettings and checks both sides of its result. A text that parses
 * must give settings and an empty error; one that does not must give no settings and an exact
 * message. Each half is a value-parameterised suite, so a new text is one more row in its table
 * and runs as a test of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ads/AdsSettings.h"

namespace s30 {
namespace {

struct GoodText {
    std::string text;
    double fill;
    double latency;
};

class AdsSettingsGoodTextTest : public ::testing::TestWithParam<GoodText> {};

TEST_P(AdsSettingsGoodTextTest, AWellFormedOptionReadsItsSettings) {
    const AdsSettingsParse parsed = ParseAdsSettings(GetParam().text);
    // Stops the test on failure, since the next lines dereference the settings, and prints the
    // parser's own message.
    ASSERT_TRUE(parsed.settings) << parsed.error;
    // Exact comparison works because values such as 0.25, 0.5 and 3 have exact binary forms.
    EXPECT_EQ(parsed.settings->fill, GetParam().fill);
    EXPECT_EQ(parsed.settings->latency, GetParam().latency);
    EXPECT_TRUE(parsed.error.empty());
}

// The text off gives the same settings as fill=0,latency=0, and the last row shows that the two
// keys may come in either order.
INSTANTIATE_TEST_SUITE_P(Texts, AdsSettingsGoodTextTest,
                         ::testing::Values(GoodText{"off", 0.0, 0.0},
                                           GoodText{"fill=1,latency=0.5", 1.0, 0.5},
                                           GoodText{"fill=0,latency=0", 0.0, 0.0},
                                           GoodText{"fill=0.25,latency=3", 0.25, 3.0},
                                           GoodText{"latency=2,fill=0.5", 0.5, 2.0}));

struct BadText {
    std::string text;
    std::string error;
};

class AdsSettingsBadTextTest : public ::testing::TestWithParam<BadText> {};

TEST_P(AdsSettingsBadTextTest, ABadOptionSaysWhatIsWrong) {
    const AdsSettingsParse parsed = ParseAdsSettings(GetParam().text);
    EXPECT_FALSE(parsed.settings);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// Some rows hold two faults and pin which one is reported: fill=1,fill=1 also lacks latency, yet
// the repeat is named. A trailing comma leaves an empty last piece, reported as '', while a wholly
// empty text is reported as nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, AdsSettingsBadTextTest,
    ::testing::Values(
        BadText{"", "expected off or fill=F,latency=S, got nothing"},
        BadText{"on", "expected off or fill=F,latency=S, got 'on'"},
        BadText{"OFF", "expected off or fill=F,latency=S, got 'OFF'"},
        BadText{"fill=1", "latency is missing (expected fill=F,latency=S)"},
        BadText{"latency=1", "fill is missing (expected fill=F,latency=S)"},
        BadText{"fill=1,latency=0.5,", "expected off or fill=F,latency=S, got ''"},
        BadText{"fill=1.5,latency=0", "fill must be a number from 0 to 1, got '1.5'"},
        BadText{"fill=-0.1,latency=0", "fill must be a number from 0 to 1, got '-0.1'"},
        BadText{"fill=half,latency=0", "fill must be a number from 0 to 1, got 'half'"},
        BadText{"fill=nan,latency=0", "fill must be a number from 0 to 1, got 'nan'"},
        BadText{"fill=,latency=0", "fill must be a number from 0 to 1, got ''"},
        BadText{"fill=1,latency=-1", "latency must be a number of seconds, 0 or more, got '-1'"},
        BadText{"fill=1,latency=inf", "latency must be a number of seconds, 0 or more, got 'inf'"},
        BadText{"fill=1,latency=2s", "latency must be a number of seconds, 0 or more, got '2s'"},
        BadText{"fill=1,fill=1", "fill is given twice"},
        BadText{"fill=1,latency=1,latency=2", "latency is given twice"},
        BadText{"fill=1,delay=2", "unknown setting 'delay' (expected fill and latency)"}));

} // namespace
} // namespace s30
