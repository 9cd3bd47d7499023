/*
 * Feeds byte strings to DecodeUtf8 and compares code points. Bad input never fails the call: every
 * rejected byte becomes one U+FFFD.
 */
#include "platform/render/Utf8.h"

#include <gtest/gtest.h>

namespace s30 {
namespace {

TEST(Utf8, DecodesWellFormedTextAndReplacesEachMalformedByte) {
    struct Case {
        const char* name;
        std::string input;
        std::u32string expected;
    };
    // C0 AF would decode to a slash in two bytes where one is enough, so both bytes are replaced.
    // F4 90 80 80 would be 0x110000, one past the last code point.
    const Case cases[] = {
        {"ascii", "Mission 7", U"Mission 7"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x89\xA5\xF0\x9F\x8E\xAF", U"\u00E9\u2265\U0001F3AF"},
        {"stray continuation byte", "a\x80z", U"a\uFFFDz"},
        {"truncated sequence", "\xE2\x89", U"\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond unicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead", "\xFF!", U"\uFFFD!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.input), c.expected) << c.name;
    }
}

} // namespace
} // namespace s30
