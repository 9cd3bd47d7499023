// Colour tags in texts: well-formed, nested, unterminated and malformed input.
#include <gtest/gtest.h>
#include <random>

#include "platform/ui/RichText.h"

namespace s30::test {

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
// The alpha byte 80 in hex is 128, hence 128 / 255 and not exactly one half.
const glm::vec4 kHalfBlue{0.0f, 0.0f, 1.0f, 128.0f / 255.0f};

} // namespace

TEST(RichTextTest, TagsSplitTheTextIntoColouredRuns) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<TextRun> runs;
    };
    // A closing tag returns to the colour around it, which is why "c" is red again after the blue
    // "b". A tag that is not well formed stays in the text as it was typed, and so does a close
    // with nothing open. A run without text is not produced, so an empty tag pair gives an empty
    // list.
    const std::vector<Case> cases = {
        {"plain", "3/5", {{"3/5", kWhite}}},
        {"result text", "<color=#00FF00FF>3</color>/3", {{"3", kGreen}, {"/3", kWhite}}},
        {"six digits", "<color=#ff0000>a</color>", {{"a", kRed}}},
        {"nested",
         "<color=#FF0000>a<color=#0000FF80>b</color>c</color>d",
         {{"a", kRed}, {"b", kHalfBlue}, {"c", kRed}, {"d", kWhite}}},
        {"unterminated", "x<color=#00FF00FF>yz", {{"x", kWhite}, {"yz", kGreen}}},
        {"stray close", "a</color>b", {{"a</color>b", kWhite}}},
        {"bad hex", "<color=#GG0000>a</color>", {{"<color=#GG0000>a</color>", kWhite}}},
        {"wrong length", "<color=#FFF>a", {{"<color=#FFF>a", kWhite}}},
        {"named colour", "<color=red>a", {{"<color=red>a", kWhite}}},
        {"unclosed bracket", "<color=#FF0000", {{"<color=#FF0000", kWhite}}},
        {"other tags", "<b>bold</b>", {{"<b>bold</b>", kWhite}}},
        {"empty tag contents", "<color=#FF0000></color>", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        const auto runs = ParseRichText(c.text, kWhite);
        // ASSERT rather than EXPECT, because the loop indexes both lists by the same count.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.what;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.what;
            EXPECT_EQ(runs[i].colour, c.runs[i].colour) << c.what;
        }
    }
}

TEST(RichTextTest, StrippingKeepsEveryCharacterOutsideValidTags) {
    EXPECT_EQ(StripRichText("<color=#00FF00FF>3</color>/3"), "3/3");
    // The tag is cut out from between two brackets that belong to the text, and what remains must
    // not be read again as a tag.
    EXPECT_EQ(StripRichText("a<<color=#000000>>b"), "a<>b");
}

TEST(RichTextTest, RandomBytesNeverBreakTheParserAndKeepTheirTextOutsideTags) {
    // A fixed seed gives the same strings on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Mostly characters that tags are made of, so that near misses come up often, plus a newline
    // and a byte that is not valid UTF-8.
    const std::string alphabet = "<>/=#colr0F9aZ\n\xff";
    for (int n = 0; n < 2000; ++n) {
        std::string s;
        const int len = static_cast<int>(rng() % 40);
        for (int i = 0; i < len; ++i) {
            s += alphabet[rng() % alphabet.size()];
        }
        std::size_t total = 0;
        for (const TextRun& r : ParseRichText(s, kWhite)) {
            EXPECT_FALSE(r.text.empty());
            total += r.text.size();
        }
        // Tags are only removed and nothing is added, so the runs together can never be longer
        // than the input.
        EXPECT_LE(total, s.size());
    }
}

} // namespace s30::test
