// The command language: word splitting, raw tails, number arguments, errors and output formats.
#include <gtest/gtest.h>

#include <sstream>

#include "app/console/Console.h"

namespace s30::test {

// Drives the command language through Console::Execute. Each console test builds its own console
// over two string streams, registers what it needs, then checks the return value, the output and
// the error text. The format tests call the free Format functions directly and need no console.
TEST(ConsoleTest, SplitsOnRunsOfSpacesAndKeepsTheRawTail) {
    std::ostringstream out, err;
    Console console(out, err);
    std::string tail;
    console.Register("set", "set A B TEXT", [&](const CommandArgs& a) { tail = a.Tail(2); });
    // Tail(2) skips the arguments "key" and "string" and returns the rest as typed, so the double
    // space survives. The built-in echo drops just the one space after its name.
    EXPECT_TRUE(console.Execute("set  key   string two  spaces kept"));
    EXPECT_EQ(tail, "two  spaces kept");
    EXPECT_TRUE(console.Execute("echo  a  b"));
    EXPECT_EQ(out.str(), " a  b\n");
}

TEST(ConsoleTest, CommentsAndBlankLinesAreSkipped) {
    std::ostringstream out, err;
    Console console(out, err);
    EXPECT_TRUE(console.Execute("# a comment"));
    EXPECT_TRUE(console.Execute("   "));
    EXPECT_TRUE(console.Execute(""));
    EXPECT_FALSE(console.anyFailed());
    EXPECT_TRUE(err.str().empty());
}

TEST(ConsoleTest, FailuresPrintTheDocumentedErrorAndMarkTheRun) {
    std::ostringstream out, err;
    Console console(out, err);
    // The number itself is discarded: the handler is there to have Int refuse its argument. The
    // whole word must parse, so "1x" fails, and a value beyond 32 bits gets the same message.
    console.Register("frames", "frames N", [](const CommandArgs& a) { a.Int(0); });
    EXPECT_FALSE(console.Execute("nope 1"));
    EXPECT_FALSE(console.Execute("frames 1x"));
    EXPECT_FALSE(console.Execute("frames 99999999999"));
    EXPECT_FALSE(console.Execute("static Missing.value"));
    EXPECT_TRUE(console.anyFailed());
    EXPECT_EQ(err.str(), "error: nope: unknown command\n"
                         "error: frames: '1x' is not an integer\n"
                         "error: frames: '99999999999' is not an integer\n"
                         "error: static: no static value named 'Missing.value'\n");
}

TEST(ConsoleTest, StaticValuesArePrintedByName) {
    std::ostringstream out, err;
    Console console(out, err);
    console.RegisterStatic("GameUI.doFire", [] { return FormatBool(true); });
    EXPECT_TRUE(console.Execute("static GameUI.doFire"));
    EXPECT_EQ(out.str(), "1\n");
}

TEST(ConsoleFormatTest, FloatsUseTheShortestFormThatReadsBack) {
    EXPECT_EQ(FormatFloat(1.0f), "1");
    EXPECT_EQ(FormatFloat(0.0f), "0");
    EXPECT_EQ(FormatFloat(0.5f), "0.5");
    EXPECT_EQ(FormatFloat(-0.2f), "-0.2");
    // 0.1f is not exactly 0.1, but "0.1" is the shortest text that reads back as the same float.
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatDouble(1.2), "1.2");
    // The newline comes out as a backslash and an n, which keeps a printed value on one line.
    EXPECT_EQ(FormatText("a\nb"), "a\\nb");
    EXPECT_EQ(FormatBool(false), "0");
}

} // namespace s30::test
