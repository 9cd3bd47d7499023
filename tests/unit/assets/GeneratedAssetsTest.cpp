// Checks the assets the build generated against the catalogue and the developer documentation.
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/assets/ResourcePath.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>

using namespace s30;

namespace {

// Shares one registry among all tests of the suite, so that a sprite or sound used by several
// tests is decoded once. It is static because GoogleTest builds a new fixture object for each
// test; it exists only between SetUpTestSuite and TearDownTestSuite.
class GeneratedAssets : public testing::Test {
protected:
    static void SetUpTestSuite() { registry = new AssetRegistry(S30_ASSET_ROOT); }
    static void TearDownTestSuite() {
        delete registry;
        registry = nullptr;
    }
    static AssetRegistry* registry;
};

AssetRegistry* GeneratedAssets::registry = nullptr;

TEST(AssetCatalogue, PathsAreUniqueAndAcceptedByTheRegistry) {
    // One set serves both tables, so a sprite and a sound may not share a path either. insert
    // reports false in second when the path was already there.
    std::set<std::string_view> seen;
    for (const SpriteEntry& e : AssetCatalogue::sprites) {
        EXPECT_TRUE(seen.insert(e.path).second) << e.path;
        EXPECT_EQ(ResourcePath::Problem(e.path), "") << e.path;
    }
    for (const SoundEntry& e : AssetCatalogue::sounds) {
        EXPECT_TRUE(seen.insert(e.path).second) << e.path;
        EXPECT_EQ(ResourcePath::Problem(e.path), "") << e.path;
        EXPECT_LT(e.minSeconds, e.maxSeconds) << e.path;
    }
}

TEST(AssetCatalogue, DocumentListsExactlyTheCataloguedPaths) {
    std::ifstream doc(std::string(S30_DOCS_DIR) + "/assets.md");
    ASSERT_TRUE(doc) << "docs/assets.md missing";
    std::set<std::string> listed;
    // Takes the text between backticks from a list line and needs a space after the closing one: a
    // line starting "- `Graphics/Icon1` " yields Graphics/Icon1. Other lines are ignored.
    std::regex entry(R"(^- `([^`]+)` )");
    for (std::string line; std::getline(doc, line);) {
        std::smatch m;
        if (std::regex_search(line, m, entry)) {
            listed.insert(m[1]);
        }
    }
    std::set<std::string> catalogued;
    for (const SpriteEntry& e : AssetCatalogue::sprites) {
        catalogued.insert(std::string(e.path));
    }
    for (const SoundEntry& e : AssetCatalogue::sounds) {
        catalogued.insert(std::string(e.path));
    }
    // Comparing whole sets catches both directions: a catalogued path absent from the document and
    // a documented path no longer in the catalogue.
    EXPECT_EQ(listed, catalogued) << "rebuild the list with the s30_asset_docs target";
}

TEST(AssetCatalogue, GameLogicSpritesArePresentUnderTheirFixedNames) {
    std::vector<std::string> fixed = {"Graphics/GamePlay/Tick", "Graphics/GamePlay/RedStar",
                                      "Graphics/GameMenu/GoldStar"};
    // Adds three numbered names for each n from 1 to 4, so with the three above 15 paths are
    // looked up.
    for (int n = 1; n <= 4; ++n) {
        for (const char* base :
             {"Graphics/GamesPromotion/Icons/Icon", "Graphics/GamesPromotion/Ads/Ad", "Graphics/Icon"}) {
            fixed.push_back(base + std::to_string(n));
        }
    }
    for (const std::string& path : fixed) {
        EXPECT_NE(AssetCatalogue::FindSprite(path), nullptr) << path;
    }
}

TEST_F(GeneratedAssets, EverySpriteLoadsAtItsCataloguedSizeAndShowsSomething) {
    for (const SpriteEntry& e : AssetCatalogue::sprites) {
        SCOPED_TRACE(std::string(e.path));
        const ImageData* image = registry->Sprite(e.path);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, e.width);
        EXPECT_EQ(image->height, e.height);
        EXPECT_EQ(image->name, ResourcePath::Name(e.path));
        size_t visible = 0;
        std::set<uint32_t> colours;
        // Steps over whole RGBA pixels. A pixel counts as visible from alpha 32 upwards, while its
        // colour is packed into 24 bits without the alpha, so differing transparency alone does
        // not make a new colour.
        for (size_t i = 0; i < image->rgba.size(); i += 4) {
            visible += image->rgba[i + 3] >= 32;
            colours.insert(uint32_t(image->rgba[i]) << 16 | uint32_t(image->rgba[i + 1]) << 8 |
                           image->rgba[i + 2]);
        }
        // More than one pixel in a hundred must be visible: for a 256x256 image, 65536 / 100 gives
        // 655, so at least 656.
        EXPECT_GT(visible, image->rgba.size() / 4 / 100) << "nearly all transparent";
        // White is exempt from the rule that an image needs at least four colours.
        if (e.path != "Graphics/UI/White") {
            EXPECT_GT(colours.size(), 3u) << "flat, not drawn";
        }
    }
}

TEST_F(GeneratedAssets, TexturesAreOpaqueAndTileWithoutVisibleSeams) {
    for (const SpriteEntry& e : AssetCatalogue::sprites) {
        if (!e.path.starts_with("Textures/")) {
            continue;
        }
        SCOPED_TRACE(std::string(e.path));
        const ImageData* t = registry->Sprite(e.path);
        ASSERT_NE(t, nullptr);
        // Rows are stored one after another, four bytes per pixel: in a 256-wide texture, x 2, y
        // 1, c 0 is byte (256 + 2) * 4 = 1032. The int result lets differences go negative.
        auto at = [&](int x, int y, int c) { return int(t->rgba[(size_t(y) * t->width + x) * 4 + c]); };
        // Across the wrap (last column to first) the picture must change no more than it does
        // between neighbouring columns inside it.
        auto columnStep = [&](int a, int b) {
            // Sums the differences of red, green and blue down the column and divides by the
            // height alone. Two columns that differ by 2 in each channel everywhere give 6, not 2.
            double sum = 0;
            for (int y = 0; y < t->height; ++y) {
                for (int c = 0; c < 3; ++c) {
                    sum += std::abs(at(a, y, c) - at(b, y, c));
                }
            }
            return sum / t->height;
        };
        auto rowStep = [&](int a, int b) {
            double sum = 0;
            for (int x = 0; x < t->width; ++x) {
                for (int c = 0; c < 3; ++c) {
                    sum += std::abs(at(x, a, c) - at(x, b, c));
                }
            }
            return sum / t->width;
        };
        // The largest step found between neighbours inside the picture is the yardstick for the
        // seam, measured separately for columns and rows.
        double inside = 0, insideRows = 0;
        for (int i = 0; i + 1 < t->width; ++i) {
            inside = std::max(inside, columnStep(i, i + 1));
        }
        for (int i = 0; i + 1 < t->height; ++i) {
            insideRows = std::max(insideRows, rowStep(i, i + 1));
        }
        // The seam may exceed the largest inner step by 5 percent plus 1, so an inner maximum of
        // 10 allows 11.5. The added 1 leaves a little room even where the texture is flat and the
        // inner maximum is 0.
        EXPECT_LE(columnStep(t->width - 1, 0), inside * 1.05 + 1);
        EXPECT_LE(rowStep(t->height - 1, 0), insideRows * 1.05 + 1);
        // Starts at the first alpha byte and visits only those. ASSERT ends the test at the first
        // bad pixel instead of reporting thousands.
        for (size_t i = 3; i < t->rgba.size(); i += 4) {
            ASSERT_EQ(t->rgba[i], 255);
        }
    }
}

TEST_F(GeneratedAssets, EverySoundHasItsLengthAPeakBelowFullScaleAndAnEnvelope) {
    for (const SoundEntry& e : AssetCatalogue::sounds) {
        SCOPED_TRACE(std::string(e.path));
        const SoundData* s = registry->Sound(e.path);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->sampleRate, AssetCatalogue::sampleRate);
        // Mono is required here because the checks below treat neighbouring elements as
        // neighbouring moments; with two channels they would compare left with right.
        ASSERT_EQ(s->channels, 1);
        EXPECT_GE(s->Length(), e.minSeconds);
        EXPECT_LE(s->Length(), e.maxSeconds);
        int peak = 0;
        for (int16_t v : s->samples) {
            // Widened to int, in which the absolute value of -32768 fits.
            peak = std::max(peak, std::abs(int(v)));
        }
        EXPECT_LT(peak, 32000) << "clipping";
        EXPECT_GT(peak, 8000) << "too quiet";
        const std::vector<int16_t>& v = s->samples;
        if (e.loop) {
            // The last sample must lead into the first as smoothly as neighbours inside the clip.
            int biggestStep = 0;
            // Starts at 1 because each sample is compared with the one before it. The largest jump
            // inside the clip then bounds the jump from its end back to its start.
            for (size_t i = 1; i < v.size(); ++i) {
                biggestStep = std::max(biggestStep, std::abs(v[i] - v[i - 1]));
            }
            EXPECT_LE(std::abs(v.front() - v.back()), biggestStep);
        } else {
            // Starts and stops at silence, with its loudest moment in between.
            EXPECT_LT(std::abs(v.front()), 200);
            EXPECT_LT(std::abs(v.back()), 200);
            size_t loudest = 0;
            for (size_t i = 0; i < v.size(); ++i) {
                // Stops at the first sample that reaches the peak, on either side of zero. That
                // index must be neither the first nor the last, so the sound has to rise and fall.
                if (std::abs(v[i]) == peak) {
                    loudest = i;
                    break;
                }
            }
            EXPECT_GT(loudest, 0u);
            EXPECT_LT(loudest, v.size() - 1);
        }
    }
}

TEST_F(GeneratedAssets, MusicLoopsLastAtLeastThirtySeconds) {
    for (const char* path : {"Sounds/Music/MusicMenu", "Sounds/Music/MusicMission"}) {
        const SoundData* s = registry->Sound(path);
        ASSERT_NE(s, nullptr) << path;
        EXPECT_GE(s->Length(), 30.0) << path;
    }
}

TEST_F(GeneratedAssets, WeaponShotsAreSevenDistinctSounds) {
    // Whole sample arrays are the set's elements, so two identical shots collapse into one and the
    // final size falls below seven.
    std::set<std::vector<int16_t>> shots;
    for (const char* name : {"Pistol", "SCRifle", "AMRifle", "CQ16", "SMG", "SMG3", "Slugger"}) {
        const SoundData* s = registry->Sound(std::string("Sounds/Weapons/") + name);
        ASSERT_NE(s, nullptr) << name;
        shots.insert(s->samples);
    }
    EXPECT_EQ(shots.size(), 7u);
}

} // namespace
