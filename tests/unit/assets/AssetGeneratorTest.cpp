// Runs the generator itself: its output must be byte-for-byte the same on every run, whatever
// the number of worker threads, and it must reject a bad command line.
#include "platform/assets/AssetCatalogue.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// std::system returns a wait status, so the exit code is taken out with WEXITSTATUS, which has
// meaning only once WIFEXITED holds. Any other ending gives -1, which matches neither the 0 nor
// the 2 that the tests expect. The arguments pass through the shell unquoted, which is what lets
// callers append a redirection.
int RunGenerator(const std::string& args) {
    int status = std::system((std::string(S30_ASSETGEN) + " " + args).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keys are relative to the root, so trees in different folders can be compared name by name.
// Folders themselves are not recorded.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            files[fs::relative(e.path(), root).string()] =
                std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

class GeneratorRuns : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("s30-assetgen-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(GeneratorRuns, TwoRunsWriteIdenticalBytes) {
    ASSERT_EQ(RunGenerator((dir / "a").string() + " --jobs 1"), 0);
    ASSERT_EQ(RunGenerator((dir / "b").string() + " --jobs 3"), 0);
    // Equal sizes, together with every name of a being found in b, prove that both runs wrote the
    // same set of files, so no second loop over b is needed.
    std::map<std::string, std::string> a = ReadTree(dir / "a"), b = ReadTree(dir / "b");
    // Every catalogued sprite and sound, and the soldier's clip file.
    EXPECT_EQ(a.size(), std::size(s30::AssetCatalogue::sprites) + std::size(s30::AssetCatalogue::sounds) + 1);
    EXPECT_TRUE(a.count("Animations/Soldier.json"));
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        // Compared inside EXPECT_TRUE so that a failure prints the file's name and not its binary
        // content.
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between runs";
    }
}

TEST_F(GeneratorRuns, BadCommandLinesAreRejected) {
    // The shell consumes the redirection, so here the generator runs with no arguments at all.
    EXPECT_EQ(RunGenerator("2>/dev/null"), 2);
    EXPECT_EQ(RunGenerator((dir / "x").string() + " --frobnicate 2>/dev/null"), 2);
    EXPECT_EQ(RunGenerator((dir / "x").string() + " --doc 2>/dev/null"), 2);
    // A bad command line must be refused before the output folder is created.
    EXPECT_FALSE(fs::exists(dir / "x"));
}

} // namespace
