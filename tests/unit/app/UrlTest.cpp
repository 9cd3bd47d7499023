// Store page URLs: hostile identifiers are refused or encoded into one https argument.
#include <gtest/gtest.h>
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
        std::ofstream(fake) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '"
                            << (dir / "args").string() << "'\necho end >> '" << (dir / "args").string()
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
    std::vector<std::string> Launched() const {
        std::ifstream in(dir / "args");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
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
    EXPECT_EQ(Launched(), expected);
    for (std::size_t i = 0; i + 1 < expected.size(); i += 2) {
        EXPECT_TRUE(expected[i].starts_with("https://play.store.example/store/apps/details?id="))
            << expected[i];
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
    EXPECT_EQ(Launched(), (std::vector<std::string>{"https://x.example$(id)/d?id=1", "end",
                                                    "https://x.example;id/d?id=1", "end"}));
}

} // namespace s30::test
