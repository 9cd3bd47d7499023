// The soldier's clip file as the asset generator writes it, and what a damaged one is told as.
#include <cmath>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/fps/SoldierClips.h"

namespace s30::test {
namespace {

using Json = nlohmann::json;

// Reads the clip file as raw text, so that the damage test can parse it, alter one place and hand
// it back to Parse. A file that can't be opened gives an empty string, which Json::parse then
// rejects by throwing.
std::string GeneratedText() {
    std::ifstream file(std::string(S30_ASSET_ROOT) + "/" + SoldierClips::kResourcePath + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Walk and run are timed by metres covered, death plays once, and a negative fireAt marks a clip
// that holds no shot, so 0 is still a valid moment to fire.
TEST(SoldierClips, TheGeneratedFileLoadsWithEveryClip) {
    std::string error;
    const std::optional<SoldierClips> clips = SoldierClips::Load(S30_ASSET_ROOT, error);
    ASSERT_TRUE(clips) << error;
    EXPECT_EQ(clips->Of(SoldierAnim::Walk).timing, ClipTiming::Metres);
    EXPECT_EQ(clips->Of(SoldierAnim::Run).timing, ClipTiming::Metres);
    EXPECT_EQ(clips->Of(SoldierAnim::Death).timing, ClipTiming::Once);
    EXPECT_GE(clips->Of(SoldierAnim::Fire).fireAt, 0.0f);
    EXPECT_LT(clips->Of(SoldierAnim::Idle).fireAt, 0.0f);
    // Each flinch is its own clip: the head snaps back further than the body.
    EXPECT_LT(clips->Flinch(BodyRegion::Head).a.headPitch, clips->Flinch(BodyRegion::Torso).a.headPitch);
    EXPECT_GT(clips->Flinch(BodyRegion::Leg).a.drop, 0.0f);
}

// A leg of 0.85 m swinging either side of straight down moves its foot by a quarter of a cycle's
// stride each way, so the foot keeps pace with the ground (two steps a cycle).
TEST(SoldierClips, GaitSwingsMatchTheirStride) {
    // Load fills this in when it returns no clips, and the assert prints it.
    std::string error;
    const std::optional<SoldierClips> clips = SoldierClips::Load(S30_ASSET_ROOT, error);
    ASSERT_TRUE(clips) << error;
    for (SoldierAnim gait : {SoldierAnim::Walk, SoldierAnim::Run}) {
        const SoldierClip& clip = clips->Of(gait);
        // Leg angles are in degrees. A swing of 30 degrees would reach 0.85 x 0.5 = 0.425 m, which
        // fits a cycle of 1.7 m, as 1.7 / 4 = 0.425.
        const float reach = 0.85f * std::sin(std::fabs(clip.a.legL) * 3.14159265f / 180.0f);
        EXPECT_NEAR(reach, clip.length / 4.0f, 0.01f) << SoldierAnimName(gait);
        // The two key poses mirror each other: the left leg swings as far back in b as it goes
        // forward in a, and the right leg is its opposite within a pose. Uneven swings would break
        // the match between reach and stride, which is measured on one leg only.
        EXPECT_FLOAT_EQ(clip.a.legL, -clip.b.legL) << SoldierAnimName(gait);
        EXPECT_FLOAT_EQ(clip.a.legL, -clip.a.legR) << SoldierAnimName(gait);
    }
}

// One way to spoil a good file: `damage` edits the parsed document in place, `error` is the whole
// message Parse must give, and `what` only labels a failure.
struct BadFile {
    const char* what;
    std::function<void(Json&)> damage;
    const char* error;
};

TEST(SoldierClips, ADamagedFileNamesThePlaceAndTheProblem) {
    const Json good = Json::parse(GeneratedText());
    // Each row breaks one thing and leaves the rest valid, since the message is compared whole.
    // The unknown clip, for example, is a copy of idle, so that only its name can be at fault. A
    // message is the path of keys down to the trouble, a colon, then the problem with the allowed
    // range or the value found.
    const BadFile cases[] = {
        {"a clip missing", [](Json& j) { j["clips"].erase("run"); }, "/clips/run: missing key"},
        {"an unknown clip", [](Json& j) { j["clips"]["dance"] = j["clips"]["idle"]; },
         "/clips/dance: unknown key"},
        {"no clips", [](Json& j) { j.erase("clips"); }, "/clips: missing key"},
        {"clips not an object", [](Json& j) { j["clips"] = 3; }, "/clips: expected an object, got number"},
        {"a pose field of text", [](Json& j) { j["clips"]["walk"]["a"]["leg_l"] = "x"; },
         "/clips/walk/a/leg_l: expected a number, got string"},
        {"an angle past a turn", [](Json& j) { j["clips"]["idle"]["b"]["arm_l"] = 400; },
         "/clips/idle/b/arm_l: expected a number from -360 to 360, got 400"},
        {"a drop below the feet", [](Json& j) { j["clips"]["crouch"]["a"]["drop"] = -0.5; },
         "/clips/crouch/a/drop: expected a number from 0 to 2, got -0.5"},
        {"a pose field missing", [](Json& j) { j["clips"]["aim"]["b"].erase("head_pitch"); },
         "/clips/aim/b/head_pitch: missing key"},
        {"an unknown pose field", [](Json& j) { j["clips"]["aim"]["a"]["tail"] = 1; },
         "/clips/aim/a/tail: unknown key"},
        {"an unknown timing", [](Json& j) { j["clips"]["walk"]["timing"] = "loop"; },
         "/clips/walk/timing: expected \"once\", \"seconds\" or \"metres\", got \"loop\""},
        {"a clip of no length", [](Json& j) { j["clips"]["fire"]["length"] = 0; },
         "/clips/fire/length: expected a number from 0.01 to 60, got 0"},
        {"the shot after the clip", [](Json& j) { j["clips"]["fire"]["fire_at"] = 1; },
         "/clips/fire/fire_at: expected a number from 0 to 0.15, got 1"},
        {"no shot in the fire clip", [](Json& j) { j["clips"]["fire"].erase("fire_at"); },
         "/clips/fire/fire_at: missing key"},
        {"a shot in another clip", [](Json& j) { j["clips"]["idle"]["fire_at"] = 0; },
         "/clips/idle/fire_at: unknown key"},
        {"a stray key at the top", [](Json& j) { j["version"] = 2; }, "/version: unknown key"},
    };
    for (const BadFile& c : cases) {
        // A fresh copy for each row, so that one row's damage does not carry into the next.
        Json damaged = good;
        c.damage(damaged);
        std::string error;
        EXPECT_FALSE(SoldierClips::Parse(damaged.dump(), error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
    // Text that does not parse has no key to point at, so the error names the root. A file that
    // can't be read is told by its full path instead, which shows where the loader looked.
    std::string error;
    EXPECT_FALSE(SoldierClips::Parse("{\"clips\": ", error));
    EXPECT_EQ(error, "/: not valid JSON");
    EXPECT_FALSE(SoldierClips::Load("/nonexistent-asset-root", error));
    EXPECT_NE(error.find("/nonexistent-asset-root/Animations/Soldier.json"), std::string::npos) << error;
}

} // namespace
} // namespace s30::test
