// The game's command line: every option as documented, +commands split at '+' and '--', bad values
// named with their range and a pointer to --help, and --help listing every option.
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace s30::test {

namespace {

// `line` is empty both after an error and after a request for help; `error` being empty or not
// tells the two apart.
struct Parsed {
    std::optional<CommandLine> line;
    std::string error;
    std::string help;
};

// Takes the list by value so that a program name can go in front, where argv[0] is expected; the
// tests then pass only real arguments.
Parsed Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "strike30");
    Parsed p;
    p.line = ParseCommandLine(int(args.size()), args.data(), p.error, p.help);
    return p;
}

} // namespace

TEST(CommandLineTest, EveryOptionIsReadAsDocumented) {
    // The order is deliberate. "-odd/dir" shows that a value may start with a dash, and each
    // +command is followed by an option that must end it: "+echo" stops at the second --exec,
    // "+pref" at --bench.
    const Parsed p =
        Parse({"--headless", "--touch", "--data",    "-odd/dir",  "--config",     "c.json",
               "--seed",     "7",       "--scene",   "2",         "--ads",        "fill=1,latency=0",
               "--width",    "800",     "--height",  "600",       "--fullscreen", "--exec",
               "a.s30",      "+echo",   "two words", "--exec",    "b.s30",        "+pref",
               "get",        "Gold",    "--bench",   "mission=3", "--frames",     "9",
               "--campaign"});
    // An assertion rather than an expectation, because the next line dereferences the result.
    ASSERT_TRUE(p.line) << p.error;
    const CommandLine& cl = *p.line;
    EXPECT_TRUE(cl.headless && cl.touch && cl.fullscreen && cl.campaign);
    EXPECT_EQ(cl.dataDir, "-odd/dir");
    EXPECT_EQ(cl.configFile, "c.json");
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.scene, 2);
    EXPECT_EQ(cl.ads, "fill=1,latency=0");
    EXPECT_EQ(cl.width, 800);
    EXPECT_EQ(cl.height, 600);
    EXPECT_EQ(cl.execFiles, (std::vector<std::string>{"a.s30", "b.s30"}));
    // The '+' is dropped and the words are joined with single spaces, so "two words" given as one
    // argument reads the same as two separate ones.
    EXPECT_EQ(cl.commands, (std::vector<std::string>{"echo two words", "pref get Gold"}));
    EXPECT_EQ(cl.bench, "mission=3");
    EXPECT_EQ(cl.benchFrames, 9);
}

TEST(CommandLineTest, DefaultsAndTheLastOfARepeatedOption) {
    const Parsed none = Parse({});
    ASSERT_TRUE(none.line);
    EXPECT_FALSE(none.line->headless);
    EXPECT_FALSE(none.line->seed);
    EXPECT_EQ(none.line->width, 1280);
    EXPECT_EQ(none.line->height, 720);
    EXPECT_EQ(none.line->scene, 0);
    // A repeated --scene replaces the earlier value, whereas a repeated --exec, as in the test
    // above, adds to a list.
    const Parsed twice = Parse({"--scene", "1", "--scene", "3", "--data", "+x"});
    ASSERT_TRUE(twice.line) << twice.error;
    EXPECT_EQ(twice.line->scene, 3);
    EXPECT_EQ(twice.line->dataDir, "+x") << "an option's value is not a +command";
}

TEST(CommandLineTest, BadValuesNameTheirRangeAndPointToHelp) {
    struct Case {
        std::vector<const char*> args;
        const char* says;
    };
    // The numbers sit just outside or well beyond their limits, such as 319 against a minimum of
    // 320. "1x" must be refused whole rather than read as 1, and a seed of -1 must not wrap round
    // to the largest unsigned value. The last three cover an option without its value, an unknown
    // option and a bare word.
    const Case cases[] = {
        {{"--scene", "4"}, "0..3"},
        {{"--scene", "1x"}, "0..3"},
        {{"--width", "319"}, "320..16384"},
        {{"--height", "99999"}, "240..16384"},
        {{"--frames", "0"}, "1..100000000"},
        {{"--seed", "-1"}, "0..18446744073709551615"},
        {{"--data"}, "--data"},
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"stray"}, "unknown argument 'stray'"},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.args);
        EXPECT_FALSE(p.line) << c.says;
        // Only a fragment is searched for, so the rest of the message can be reworded freely.
        EXPECT_NE(p.error.find(c.says), std::string::npos) << p.error;
        EXPECT_NE(p.error.find("see --help"), std::string::npos) << p.error;
    }
}

TEST(CommandLineTest, HelpListsEveryOptionWithRangesAndExamples) {
    for (const char* flag : {"-h", "--help"}) {
        // Help yields no command line but no error either, so a caller has to look at `error`
        // before treating an empty result as a failure.
        const Parsed p = Parse({flag});
        EXPECT_FALSE(p.line);
        EXPECT_TRUE(p.error.empty()) << p.error;
        // The list is kept by hand: a new option has to be added here before its help text is
        // checked. The two ranges are the same texts that the error messages quote.
        for (const char* text : {"--headless", "--touch", "--data", "--config", "--seed", "--scene", "--ads",
                                 "--width", "--height", "--fullscreen", "--exec", "--bench", "--frames",
                                 "--campaign", "0..3", "320..16384", "Examples:", "+COMMAND"}) {
            EXPECT_NE(p.help.find(text), std::string::npos) << flag << " does not show " << text;
        }
    }
}

} // namespace s30::test
