// The HUD's text formats are the mission's working state: what the writers produce must read back,
// and nothing else may read as a number.
#include <gtest/gtest.h>

#include "mission/HudText.h"

namespace s30 {
namespace {

TEST(HudText, TimeTextsHaveTwoDigitSeconds) {
    const struct {
        int minutes, seconds;
        const char* text;
    } cases[] = {{16, 0, "16:00"}, {9, 59, "9:59"}, {0, 5, "0:05"}, {0, 0, "0:00"}, {3, 10, "3:10"}};
    for (const auto& c : cases) {
        EXPECT_EQ(HudText::Time(c.minutes, c.seconds), c.text);
        // Reading the text back must give the total seconds: "9:59" is 9 * 60 + 59 = 599.
        EXPECT_EQ(HudText::SecondsLeft(c.text), 60 * c.minutes + c.seconds) << c.text;
    }
}

// Ties go to the even neighbour, so 98.5 gives 98 but 99.5 gives 100. Negative health stays
// negative, and 1e30 is held at 1000000000 because converting a float beyond the range of int is
// undefined.
TEST(HudText, HealthRoundsHalvesToEven) {
    const struct {
        float hitPoints;
        int shown;
    } cases[] = {{98.5f, 98}, {99.5f, 100}, {0.4f, 0}, {0.5f, 0}, {-3.2f, -3}, {1e30f, 1000000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(HudText::RoundedHealth(c.hitPoints), c.shown) << c.hitPoints;
    }
}

// Each side is parsed by itself, so a bad one leaves the other readable. The split is at the first
// separator: "1/2/3" leaves "2/3" after it, which is no number. Without a separator the whole text
// counts as before. A minus is accepted, but a plus, a space or a value too big for int is not.
TEST(HudText, OnlyWholeDecimalNumbersParse) {
    const struct {
        const char* text;
        char separator;
        std::optional<int> before;
        std::optional<int> after;
    } cases[] = {
        {"3/5", '/', 3, 5},
        {"0/0", '/', 0, 0},
        {"-4%", '%', -4, std::nullopt},
        {"12", '/', 12, std::nullopt},
        {"+1/2", '/', std::nullopt, 2},
        {" 1/2", '/', std::nullopt, 2},
        {"1/2/3", '/', 1, std::nullopt},
        {"99999999999/1", '/', std::nullopt, 1},
        {"/", '/', std::nullopt, std::nullopt},
        {"", ':', std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HudText::Before(c.text, c.separator), c.before) << c.text;
        EXPECT_EQ(HudText::After(c.text, c.separator), c.after) << c.text;
    }
}

} // namespace
} // namespace s30
