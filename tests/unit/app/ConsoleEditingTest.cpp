// The console's line editing: Tab completion over commands and their arguments, and the history of
// lines run, walked with Up and Down and kept in a file between runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/console/Console.h"
#include "app/console/ConsoleCompletion.h"
#include "app/console/ConsoleHistory.h"

namespace s30::test {

namespace {

// Exercises line editing without a window. One console, filled once with sample commands, serves
// the completion tests: it offers candidates for a typed line, and CompleteLine turns them into
// the new line plus a listing. The history tests build their own ConsoleHistory objects, first in
// memory and then over a file that successive objects reopen.
void RegisterSome(Console& c) {
    for (const char* usage : {"bot on|off", "frames N", "focus lost|back", "fx",
                              "pref get KEY | pref set KEY int|float|string V", "key NAME down|up"}) {
        // The first word of the usage is the command's name, so the two-form pref usage registers
        // once, as "pref".
        const std::string name = SplitWords(usage).front();
        c.Register(name, usage, [](const CommandArgs&) {});
    }
    c.Register("set", "set NAME VALUE", [](const CommandArgs&) {});
    // The completer gets the finished arguments before the word being typed, without the command
    // name. For "set s" that is empty, so the names are offered; for "set Music " it holds Music,
    // so nothing is.
    c.RegisterCompleter("set", [](const std::vector<std::string>& before) {
        return before.empty() ? std::vector<std::string>{"Music", "Sensitivity", "Sound"}
                              : std::vector<std::string>{};
    });
}

// The comma expression makes registration part of a static's initialisation, so it runs once
// however many tests call this. The streams are declared before the console that refers to them
// and are therefore destroyed after it.
Console& Commands() {
    static std::ostringstream out, err;
    static Console console(out, err);
    static const bool registered = (RegisterSome(console), true);
    (void)registered;
    return console;
}

} // namespace

TEST(ConsoleCompletionTest, TabCompletesTheLastWord) {
    // A single match is written out with a space after it. Several matches extend the word to
    // their common start and are listed in sorted order: "bot " becomes "bot o" because off and on
    // share the o, while focus, frames and fx share no more than the f. Matching ignores case and
    // takes the candidate's spelling, so "set MU" becomes "set Music ". Placeholders such as N or
    // KEY offer nothing.
    const struct {
        const char* typed;
        const char* line;
        std::vector<std::string> listing;
    } cases[] = {
        {"bo", "bot ", {}},
        {"bot ", "bot o", {"off", "on"}},
        {"bot of", "bot off ", {}},
        {"f", "f", {"focus", "frames", "fx"}},
        {"fo", "focus ", {}},
        {"focus l", "focus lost ", {}},
        {"frames ", "frames ", {}},
        {"pref ", "pref ", {"get", "set"}},
        {"pref set Gold ", "pref set Gold ", {"float", "int", "string"}},
        {"pref set Gold i", "pref set Gold int ", {}},
        {"pref get Gold ", "pref get Gold ", {}},
        {"key w ", "key w ", {"down", "up"}},
        {"set s", "set s", {"Sensitivity", "Sound"}},
        {"set se", "set Sensitivity ", {}},
        {"set MU", "set Music ", {}},
        {"set Music ", "set Music ", {}},
        {"nosuch ", "nosuch ", {}},
        {"zz", "zz", {}},
    };
    for (const auto& c : cases) {
        const Completion completion = CompleteLine(c.typed, Commands().CompletionCandidates(c.typed));
        EXPECT_EQ(completion.line, c.line) << c.typed;
        EXPECT_EQ(completion.listing, c.listing) << c.typed;
    }
}

TEST(ConsoleCompletionTest, TheFirstWordOffersEveryCommand) {
    const std::vector<std::string> all = Commands().CompletionCandidates("");
    EXPECT_EQ(all, Commands().CommandNames());
}

TEST(ConsoleHistoryTest, UpAndDownWalkTheLinesRunAndComeBackToWhatWasTyped) {
    ConsoleHistory history;
    for (const char* line : {"frames 1", "bot on", "bot on", "", "   ", "scene"}) {
        // Six lines go in and three stay: the immediate repeat of "bot on", the empty line and the
        // line of spaces are dropped.
        history.Add(line);
    }
    EXPECT_EQ(history.lines(), (std::vector<std::string>{"frames 1", "bot on", "scene"}));
    // The first step up stores the unfinished text, which comes back after the newest entry. Later
    // steps ignore their argument, and both ends hold still instead of wrapping.
    EXPECT_EQ(history.Older("half typ"), "scene");
    EXPECT_EQ(history.Older("ignored"), "bot on");
    EXPECT_EQ(history.Older("ignored"), "frames 1");
    EXPECT_EQ(history.Older("ignored"), "frames 1");
    EXPECT_EQ(history.Newer(), "bot on");
    EXPECT_EQ(history.Newer(), "scene");
    EXPECT_EQ(history.Newer(), "half typ");
    EXPECT_EQ(history.Newer(), "half typ");
    // With nothing to walk, Older hands its argument back, and Newer returns an empty string.
    ConsoleHistory empty;
    EXPECT_EQ(empty.Older("typed"), "typed");
    EXPECT_EQ(empty.Newer(), "");
}

TEST(ConsoleHistoryTest, KeptBetweenRunsUpToItsLimit) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("s30-history-" + std::to_string(::getpid()));
    // Clears leftovers of an earlier process that had the same id. The state folder is not created
    // here either, so the history has to make it.
    std::filesystem::remove_all(folder);
    const auto file = folder / "state" / "console_history";
    {
        ConsoleHistory first(file);
        first.Add("set Music Off");
        first.Add("help");
    }
    {
        ConsoleHistory second(file);
        EXPECT_EQ(second.lines(), (std::vector<std::string>{"set Music Off", "help"}));
        EXPECT_EQ(second.Older(""), "help");
        // Counts up to kMaxLines + 19, so the newest kMaxLines lines begin at "echo 20"; the two
        // lines from the first run fall out as well.
        for (std::size_t i = 0; i < ConsoleHistory::kMaxLines + 20; ++i) {
            second.Add("echo " + std::to_string(i));
        }
        EXPECT_EQ(second.lines().size(), ConsoleHistory::kMaxLines);
    }
    ConsoleHistory third(file);
    ASSERT_EQ(third.lines().size(), ConsoleHistory::kMaxLines);
    EXPECT_EQ(third.lines().front(), "echo 20");
    EXPECT_EQ(third.lines().back(), "echo " + std::to_string(ConsoleHistory::kMaxLines + 19));
    std::filesystem::remove_all(folder);
}

} // namespace s30::test
