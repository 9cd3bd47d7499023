// Store page URLs: hostile identifiers are refused or encoded into one https argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/os/UrlOpener.h"

namespace s30::test {

struct UrlCase {
    const char* id;
    const char* expected; // empty: refused
};

class StoreUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(StoreUrlTest, IdentifiersAreEncodedIntoOneHttpsUrlOrRefused) {
    const UrlCase& c = GetParam();
    const std::string url = BuildStoreUrl("https://play.store.example", "/store/apps/details", c.id);
    EXPECT_EQ(url, c.expected);
    if (!url.empty()) {
        UrlOpener opener(false);
        EXPECT_TRUE(opener.Open(url));
        ASSERT_EQ(opener.opened().size(), 1u);
        // One argument: nothing a shell or xdg-open could split or reinterpret.
        for (char ch : url) {
            EXPECT_TRUE(ch > 0x20 && ch < 0x7f && ch != '"' && ch != '\'' && ch != ' ') << url;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, StoreUrlTest,
    ::testing::Values(
        UrlCase{"com.strike30.game", "https://play.store.example/store/apps/details?id=com.strike30.game"},
        UrlCase{"a b", "https://play.store.example/store/apps/details?id=a%20b"},
        UrlCase{"x&id=evil", "https://play.store.example/store/apps/details?id=x%26id%3Devil"},
        UrlCase{"\"quoted\" 'single'",
                "https://play.store.example/store/apps/details?id=%22quoted%22%20%27single%27"},
        UrlCase{"javascript:alert(1)",
                "https://play.store.example/store/apps/details?id=javascript%3Aalert%281%29"},
        UrlCase{"$(rm -rf ~);`x`|y",
                "https://play.store.example/store/apps/details?id=%24%28rm%20-rf%20~%29%3B%60x%60%7Cy"},
        UrlCase{"", "https://play.store.example/store/apps/details?id="}, UrlCase{"line\nbreak", ""},
        UrlCase{"-option", ""}, UrlCase{"tab\there", ""}));

TEST(StoreAddressTest, OnlyPlainHttpsAddressesAreAccepted) {
    EXPECT_TRUE(IsHttpsAddress("https://play.store.example"));
    EXPECT_TRUE(IsHttpsAddress("https://store.example:8443/base"));
    for (const char* bad : {"http://play.store.example", "javascript:alert(1)", "https://",
                            "file:///etc/passwd", "https://a b", "https://x?y", "https://-x", "HTTPS://x"}) {
        EXPECT_FALSE(IsHttpsAddress(bad)) << bad;
        EXPECT_EQ(BuildStoreUrl(bad, "/store/apps/details", "id"), "") << bad;
    }
}

TEST(UrlOpenerTest, RefusesAnythingButHttpsAndRecordsWhatItOpens) {
    UrlOpener opener(false);
    EXPECT_FALSE(opener.Open("http://example.com"));
    EXPECT_FALSE(opener.Open("https://example.com/a b"));
    EXPECT_FALSE(opener.Open("-https://example.com"));
    EXPECT_TRUE(opener.Open("https://example.com/x?id=1"));
    EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://example.com/x?id=1"}));
}

// The real launch path: a stand-in xdg-open first on PATH writes each argument it gets on its own
// line, so a test sees exactly what the browser would be handed.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("s30-url-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        const std::filesystem::path fake = dir / "xdg-open";
        // One write a launch: launches run side by side, so their lines must not interleave.
        std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$@\" end >> '" << (dir / "args").string()
                            << "'\n";
        std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        std::filesystem::remove_all(dir);
    }
    // What the stand-in has written once `launches` runs of it have finished (the game does not
    // wait for the opener, so the test does; a launch that never comes gives up after 20 s), sorted:
    // launches finish in any order.
    std::vector<std::string> Launched(std::size_t launches = 0) const {
        std::vector<std::string> lines;
        for (int attempt = 0; attempt < 400; ++attempt) {
            lines.clear();
            std::ifstream in(dir / "args");
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
            if (std::size_t(std::count(lines.begin(), lines.end(), "end")) >= launches) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    void ReplaceOpener(const std::string& script) const {
        std::ofstream(dir / "xdg-open", std::ios::trunc) << script;
    }
    std::filesystem::path dir;
    std::string savedPath;
};

TEST_F(LaunchTest, HostileIdentifiersReachTheBrowserAsOneEncodedArgument) {
    UrlOpener opener(true);
    const char* ids[] = {
        "a b; touch /tmp/owned", "$(id)`id`|id&&id", "x' \"y", "http://evil.example/?q=1", "--help", "-x",
        "line\nbreak",           "\x1b[2J"};
    std::vector<std::string> expected;
    for (const char* id : ids) {
        const std::string url = BuildStoreUrl("https://play.store.example", "/store/apps/details", id);
        if (url.empty()) {
            continue;
        }
        ASSERT_TRUE(opener.Open(url));
        expected.push_back(url);
        expected.push_back("end");
    }
    const std::vector<std::string> urls = expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Launched(expected.size() / 2), expected);
    for (std::size_t i = 0; i + 1 < urls.size(); i += 2) {
        EXPECT_TRUE(urls[i].starts_with("https://play.store.example/store/apps/details?id=")) << urls[i];
    }
}

TEST_F(LaunchTest, OtherSchemesLaunchNothing) {
    UrlOpener opener(true);
    for (const char* address :
         {"file:///etc/passwd", "javascript:alert(1)", "http://x.example", "https://x.example\n",
          "-https://x.example", "https://-x.example", " https://x.example"}) {
        EXPECT_EQ(BuildStoreUrl(address, "/store/apps/details", "id"), "") << address;
        EXPECT_FALSE(opener.Open(std::string(address) + "/details?id=1")) << address;
    }
    EXPECT_TRUE(Launched().empty());
    EXPECT_TRUE(opener.opened().empty());
}

TEST_F(LaunchTest, ShellSyntaxInTheAddressIsNeverExpanded) {
    // No shell runs between the game and the browser, so these arrive exactly as written.
    UrlOpener opener(true);
    const std::string urls[] = {BuildStoreUrl("https://x.example$(id)", "/d", "1"),
                                BuildStoreUrl("https://x.example;id", "/d", "1")};
    for (const std::string& url : urls) {
        ASSERT_TRUE(opener.Open(url)) << url;
    }
    EXPECT_EQ(Launched(2), (std::vector<std::string>{"end", "end", "https://x.example$(id)/d?id=1",
                                                     "https://x.example;id/d?id=1"}));
}

TEST_F(LaunchTest, TheGameGoesOnWhileTheOpenerRuns) {
    // An opener that stays until the test lets it go, as a browser kept in front does: Open must
    // return first, or the opener gives up after 20 s without writing anything.
    const std::string go = (dir / "go").string();
    ReplaceOpener("#!/bin/sh\ni=0\nwhile [ ! -e '" + go +
                  "' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n" + "[ -e '" + go +
                  "' ] && printf '%s\\n' \"$1\" end >> '" + (dir / "args").string() + "'\n");
    UrlOpener opener(true);
    ASSERT_TRUE(opener.Open("https://x.example/d?id=1"));
    std::ofstream(dir / "go") << "\n";
    EXPECT_EQ(Launched(1), (std::vector<std::string>{"end", "https://x.example/d?id=1"}));
}

} // namespace s30::test
