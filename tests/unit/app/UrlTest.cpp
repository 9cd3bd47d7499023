// Store page URLs: hostile identifiers are refused or encoded into one https argument.
#include <gtest/gtest.h>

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
    ::testing::Values(UrlCase{"com.strike30.game", "https://play.store.example/store/apps/details?id=com.strike30.game"},
                      UrlCase{"a b", "https://play.store.example/store/apps/details?id=a%20b"},
                      UrlCase{"x&id=evil", "https://play.store.example/store/apps/details?id=x%26id%3Devil"},
                      UrlCase{"\"quoted\" 'single'",
                              "https://play.store.example/store/apps/details?id=%22quoted%22%20%27single%27"},
                      UrlCase{"javascript:alert(1)",
                              "https://play.store.example/store/apps/details?id=javascript%3Aalert%281%29"},
                      UrlCase{"$(rm -rf ~);`x`|y",
                              "https://play.store.example/store/apps/details?id=%24%28rm%20-rf%20~%29%3B%60x%60%7Cy"},
                      UrlCase{"", "https://play.store.example/store/apps/details?id="},
                      UrlCase{"line\nbreak", ""}, UrlCase{"-option", ""}, UrlCase{"tab\there", ""}));

TEST(StoreAddressTest, OnlyPlainHttpsAddressesAreAccepted) {
    EXPECT_TRUE(IsHttpsAddress("https://play.store.example"));
    EXPECT_TRUE(IsHttpsAddress("https://store.example:8443/base"));
    for (const char* bad : {"http://play.store.example", "javascript:alert(1)", "https://", "file:///etc/passwd",
                            "https://a b", "https://x?y", "https://-x", "HTTPS://x"}) {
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

} // namespace s30::test
