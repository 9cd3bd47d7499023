#include <gtest/gtest.h>

#include "app/RunServices.h"

namespace s30 {
namespace {

// Logs stay whole whenever the console reads a script; plain play (a window, a benchmark or the
// campaign) keeps only their latest entries.
TEST(LogRetention, WholeWhenTheConsoleReadsAScript) {
    const struct {
        const char* what;
        CommandLine line;
        bool whole;
    } cases[] = {
        {"headless, standard input",
         [] {
             CommandLine c;
             c.headless = true;
             return c;
         }(),
         true},
        {"window with --exec",
         [] {
             CommandLine c;
             c.execFiles = {"a.s30"};
             return c;
         }(),
         true},
        {"window with +commands",
         [] {
             CommandLine c;
             c.commands = {"frames 1"};
             return c;
         }(),
         true},
        {"window, plain play", CommandLine{}, false},
        {"headless campaign",
         [] {
             CommandLine c;
             c.headless = true;
             c.campaign = true;
             return c;
         }(),
         false},
        {"headless benchmark",
         [] {
             CommandLine c;
             c.headless = true;
             c.bench = "mission=30";
             return c;
         }(),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConsoleReadsAScript(c.line), c.whole) << c.what;
    }
}

} // namespace
} // namespace s30
