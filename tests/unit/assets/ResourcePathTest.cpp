/*
 * Tests the rule that decides which asset paths are acceptable, together with the helpers that
 * take the last part of a path and make one fit to print.
 */
#include "platform/assets/ResourcePath.h"

#include <gtest/gtest.h>

using s30::ResourcePath;

namespace {

struct PathCase {
    std::string path;
    bool accepted;
};

class ResourcePathCases : public testing::TestWithParam<PathCase> {};

TEST_P(ResourcePathCases, OnlyRelativeNamesInsideTheRootAreAccepted) {
    const PathCase& c = GetParam();
    // Problem returns an empty string for an accepted path. The failure text goes through
    // Printable because several cases hold control characters.
    EXPECT_EQ(ResourcePath::Problem(c.path).empty(), c.accepted) << ResourcePath::Printable(c.path);
}

// The case with a NUL inside gives its length, 15, since the string would otherwise end at
// Graphics/Ic and be accepted.
INSTANTIATE_TEST_SUITE_P(
    Paths, ResourcePathCases,
    testing::Values(PathCase{"Graphics/GamePlay/Tick", true}, PathCase{"Sounds/UI/Click", true},
                    PathCase{"Graphics/Icon1", true}, PathCase{"Tick", true}, PathCase{"A/./B", true},
                    PathCase{"", false}, PathCase{"/etc/passwd", false}, PathCase{"../secret", false},
                    PathCase{"Graphics/../../etc/passwd", false}, PathCase{"Graphics/..", false},
                    PathCase{"Graphics\\Icon1", false}, PathCase{std::string("Graphics/Ic\0on1", 15), false},
                    PathCase{"Graphics/Icon1\n", false}, PathCase{"Graphics/\x1b[2JIcon", false},
                    PathCase{"Graphics/Icon\x7f", false}, PathCase{"Graphics//Icon1", false},
                    PathCase{"Graphics/", false}));

TEST(ResourcePath, NameIsTheLastPart) {
    EXPECT_EQ(ResourcePath::Name("Graphics/GamePlay/Tick"), "Tick");
    EXPECT_EQ(ResourcePath::Name("Tick"), "Tick");
}

TEST(ResourcePath, PrintableEscapesControlCharacters) {
    // Each control character becomes \x and two hex digits, so a newline, 10, is written \x0a. The
    // length 5 keeps the NUL in the input.
    EXPECT_EQ(ResourcePath::Printable(std::string("a\0b\nc", 5)), "a\\x00b\\x0ac");
}

} // namespace
