// The configuration: the shipped file loads, and each kind of bad file is a clear error naming the key.
#include <gtest/gtest.h>

#include <cstdlib>

#include "scenes/GameConfig.h"

namespace s30::test {

// Checks the game configuration from both ends. The file under data is found through
// S30_SOURCE_DIR, or from the working directory when that is unset, and goes through
// LoadGameConfig. The broken texts skip the disk and go straight to ParseGameConfig with a made-up
// file name. Both calls give a result that tests false on failure and put the reason in the
// caller's error string, which must contain the file name.
static std::string ShippedConfigPath() {
    const char* root = std::getenv("S30_SOURCE_DIR");
    return std::string(root ? root : ".") + "/data/config.json";
}

TEST(GameConfigTest, TheShippedConfigurationLoads) {
    std::string error;
    auto config = LoadGameConfig(ShippedConfigPath(), error);
    // ASSERT rather than EXPECT, since the lines below dereference config.
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->adAppKey, "5c7b93fa");
    EXPECT_TRUE(config->storeAddress.starts_with("https://"));
    EXPECT_FALSE(config->promotionList[3].empty());
}

// One refused text and a fragment its error must contain; the rest of the wording is left free.
struct BadConfig {
    const char* text;
    const char* expectedInError;
};

class BadConfigTest : public ::testing::TestWithParam<BadConfig> {};

TEST_P(BadConfigTest, IsRefusedWithAMessageNamingTheProblem) {
    std::string error;
    auto config = ParseGameConfig(GetParam().text, "cfg.json", error);
    EXPECT_FALSE(config);
    EXPECT_NE(error.find("cfg.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expectedInError), std::string::npos) << error;
}

// Holds the required keys except storeAddress, with neither braces nor an outer comma, so that a
// case can splice it in by literal concatenation.
#define S30_GOOD_REST                                                                                        \
    R"("gameId": "g", "developerName": "d", "ratingPromotedGames": ["a", "b"],)"                             \
    R"("loadingPromotedGames": ["a", "b", "c"], "promotionList": ["1", "2", "3", "4"],)"                     \
    R"("iconPromotionList": ["1", "2", "3", "4"])"

// Several texts lack later keys as well, so they also pin which problem gets reported: with gameId
// 5 and no developerName, the error must still name gameId. "-rf" is a string and yet refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadConfigTest,
    ::testing::Values(
        BadConfig{"{", "not valid JSON"}, BadConfig{"[]", "top level"},
        BadConfig{"{" S30_GOOD_REST "}", "storeAddress"},
        BadConfig{R"({"storeAddress": "http://x", )" S30_GOOD_REST "}", "storeAddress"},
        BadConfig{R"({"storeAddress": "https://x", "gameId": 5})", "gameId"},
        BadConfig{R"({"storeAddress": "https://x", "gameId": "-rf", "developerName": "d"})", "gameId"},
        BadConfig{R"({"storeAddress": "https://x", "gameId": "g", "developerName": "d",
                                  "ratingPromotedGames": ["a"]})",
                  "ratingPromotedGames"},
        BadConfig{R"({"storeAddress": "https://x", )" S30_GOOD_REST R"(, "adAppKey": ""})", "adAppKey"}));

TEST(GameConfigTest, AMissingFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_FALSE(LoadGameConfig("/nonexistent/config.json", error));
    EXPECT_NE(error.find("/nonexistent/config.json"), std::string::npos);
}

} // namespace s30::test
