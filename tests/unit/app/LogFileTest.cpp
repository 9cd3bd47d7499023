// The log file: standard error copied into it with levels, whether written through std::cerr or C's
// stderr, the console's commands at debug level, and older runs kept as a few numbered files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include <spdlog/spdlog.h>

#include "app/console/Console.h"
#include "platform/os/LogFile.h"

namespace s30::test {

namespace {

namespace fs = std::filesystem;

// Runs LogFile against real files in the temporary folder. While a LogFile object lives, standard
// error is copied into its file with a level for each line, and spdlog messages go there too. The
// tests therefore open it in an inner scope, write, let the scope end, and then read the file
// back. The level functions are checked separately, as plain tables.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process id and the test's own name keep parallel runs and tests apart. The folder is removed
// but not created, so LogFile has to make it.
fs::path FreshFolder(const char* name) {
    const fs::path folder =
        fs::temp_directory_path() / ("s30-log-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    return folder;
}

} // namespace

TEST(LogFileTest, LevelOfALineOfStandardError) {
    // A line counts as an error when it starts with "error:"; a single leading space makes it a
    // warning, and so is an empty line.
    const struct {
        const char* line;
        spdlog::level::level_enum level;
    } cases[] = {
        {"error: frames: 'x' is not an integer", spdlog::level::err},
        {"strike30: audio: no sound device could be opened; playing without sound", spdlog::level::warn},
        {"assets: no sprite \"A/B\" (/x/A/B.png)", spdlog::level::warn},
        {" error: indented is not a failed command", spdlog::level::warn},
        {"", spdlog::level::warn},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogFile::LevelOf(c.line), c.level) << c.line;
    }
}

TEST(LogFileTest, LevelWords) {
    // The words are matched exactly: "warn" is unknown although spdlog has a level of that name,
    // and capitals are refused.
    const struct {
        const char* word;
        bool known;
        spdlog::level::level_enum level;
    } cases[] = {
        {"debug", true, spdlog::level::debug},  {"info", true, spdlog::level::info},
        {"warning", true, spdlog::level::warn}, {"error", true, spdlog::level::err},
        {"off", true, spdlog::level::off},      {"warn", false, spdlog::level::info},
        {"DEBUG", false, spdlog::level::info},  {"", false, spdlog::level::info},
    };
    for (const auto& c : cases) {
        // Set anew for each word, because an unknown word must leave the caller's level as it was,
        // and a value from the previous case would hide that.
        spdlog::level::level_enum level = spdlog::level::info;
        EXPECT_EQ(LogFile::ParseLevel(c.word, level), c.known) << c.word;
        EXPECT_EQ(level, c.level) << c.word;
    }
}

TEST(LogFileTest, StandardErrorReachesTheFileWithLevelsAndStillReachesTheTerminal) {
    const fs::path folder = FreshFolder("copy");
    // Capturing starts before the log opens, so what LogFile takes for the terminal is the
    // capture. The log must also end before the capture is collected.
    testing::internal::CaptureStderr();
    {
        const LogFile log(folder / "strike30.log", spdlog::level::info);
        ASSERT_EQ(log.problem(), "");
        std::cerr << "error: frames: 'x' is not an integer\n";
        // A line written in two parts must become one entry with one level, not two.
        std::cerr << "strike30: audio: in ";
        std::cerr << "two writes\n";
        // C's stderr does not pass through std::cerr's buffer, so this line shows that the copy
        // works below the C++ streams.
        std::fprintf(stderr, "assets: no sprite \"%s\"\n", "A/B");
        // Messages logged directly go to the file alone; the exact comparison with the terminal
        // text below would fail if they appeared there.
        spdlog::info("started headless");
        spdlog::debug("below the threshold");
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal, "error: frames: 'x' is not an integer\nstrike30: audio: in two writes\n"
                        "assets: no sprite \"A/B\"\n");
    const std::string text = ReadAll(folder / "strike30.log");
    // The level tag is added in front and the line itself stays whole, so "error" appears twice.
    EXPECT_NE(text.find("[error] error: frames: 'x' is not an integer\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[warning] strike30: audio: in two writes\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[warning] assets: no sprite \"A/B\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[info] started headless\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("below the threshold"), std::string::npos) << text;
    // After the log's end, standard error is the terminal's alone again.
    testing::internal::CaptureStderr();
    // Both routes are tried again, since each must be back on the terminal and neither may still
    // add to the file.
    std::cerr << "after\n";
    std::fprintf(stderr, "after too\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\nafter too\n");
    EXPECT_EQ(ReadAll(folder / "strike30.log").find("after"), std::string::npos);
    fs::remove_all(folder);
}

TEST(LogFileTest, AtDebugLevelTheCommandsRunAreLoggedToo) {
    const fs::path folder = FreshFolder("debug");
    std::ostringstream out, err;
    {
        const LogFile log(folder / "strike30.log", spdlog::level::debug);
        Console console(out, err);
        console.Execute("echo hello");
        // The line is skipped before it counts as a command, so it must leave no entry even at
        // debug level.
        console.Execute("# a comment is no command");
    }
    const std::string text = ReadAll(folder / "strike30.log");
    EXPECT_NE(text.find("[debug] console: echo hello\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("comment"), std::string::npos) << text;
    EXPECT_EQ(out.str(), "hello\n");
    fs::remove_all(folder);
}

TEST(LogFileTest, EachRunStartsAFileAndAFewOlderOnesAreKept) {
    const fs::path folder = FreshFolder("rotate");
    for (int run = 1; run <= 7; ++run) {
        // The object ends with each pass, so every pass is a complete run that moves the older
        // files up by one number.
        const LogFile log(folder / "strike30.log", spdlog::level::info);
        spdlog::info("run {}", run);
    }
    EXPECT_NE(ReadAll(folder / "strike30.log").find("run 7"), std::string::npos);
    EXPECT_NE(ReadAll(folder / "strike30.1.log").find("run 6"), std::string::npos);
    // After seven runs the plain name holds run 7 and the numbers 1 to 4 hold runs 6 to 3. Runs 2
    // and 1 are gone, so no file 5 exists.
    EXPECT_NE(ReadAll(folder / "strike30.4.log").find("run 3"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "strike30.5.log"));
    fs::remove_all(folder);
}

TEST(LogFileTest, AFolderThatCannotBeMadeIsAProblemNotAFailure) {
    const fs::path folder = FreshFolder("blocked");
    fs::create_directories(folder);
    // A regular file stands where the log's folder would have to be, so creating that folder fails
    // whatever the user's permissions. The constructor must still return normally and report
    // through problem().
    std::ofstream(folder / "file") << "x";
    const LogFile log(folder / "file" / "strike30.log", spdlog::level::info);
    EXPECT_NE(log.problem().find("cannot write the log file"), std::string::npos) << log.problem();
    fs::remove_all(folder);
}

} // namespace s30::test
