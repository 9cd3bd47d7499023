// Soldiers in a real mission, rendered in a window (under Xvfb) and looked at as a player would: a
// soldier 4.7 m ahead stands with the rifle in its hand, twists away when an arm is hit, and when
// killed falls to lie on the ground, where the body stays; one staged from the console kneels behind
// sandbags and rises to fire over them, another climbs a watchtower's ladder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "GameRuns.h"

namespace s30::test {

namespace {

const GameRuns& Runs() {
    static const GameRuns runs("soldier-shots");
    return runs;
}

std::string Png(const std::string& name) {
    return Runs().Png(name);
}

// Pixels of `box` that differ clearly between two frames of the same view.
int Changed(const ScreenshotImage& a, const ScreenshotImage& b, PixelBox box) {
    int changed = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const glm::ivec3 d = glm::abs(a.At(x, y) - b.At(x, y));
            changed += d.r + d.g + d.b > 60 ? 1 : 0;
        }
    }
    return changed;
}

} // namespace

TEST(SoldierScreenshotTest, ASoldierStandsFlinchesFallsAndLiesWhereItFell) {
    // Mission 1 with the AI held: its second soldier stands at (-76, 3.5); the player looks at it
    // from the north-east, a little down. The arm hit (10 points) flinches it; the torso hit kills it.
    const std::string script =
        "\"+ai off\" \"+wait 0.5\" \"+teleport -72.5 0.1 8\" \"+look -142 -8\" \"+wait 1\" "
        "\"+screenshot " +
        Png("standing") + "\" \"+frames 3\" \"+hit 1 arm 10 5\" \"+frames 1\" \"+screenshot " +
        Png("flinch") + "\" \"+hit 1 torso 500 5\" \"+wait 1.5\" \"+screenshot " + Png("dead") +
        "\" \"+wait 1\" \"+screenshot " + Png("lying") + "\"";
    ASSERT_EQ(Runs().Play("fall", script, "--seed 1"), "");
    auto standing = ScreenshotImage::Load(Png("standing"));
    auto flinch = ScreenshotImage::Load(Png("flinch"));
    auto dead = ScreenshotImage::Load(Png("dead"));
    auto lying = ScreenshotImage::Load(Png("lying"));
    ASSERT_TRUE(standing && flinch && dead && lying);

    // The standing figure: helmet to boots in the middle of the view, the rifle low at its right.
    const PixelBox figure{595, 250, 700, 450};
    const PixelBox upper{595, 250, 700, 380};
    // Where the body comes to lie, on the road below the crosshair.
    const PixelBox ground{610, 385, 800, 450};
    const auto helmet = [](glm::ivec3 p) { return p.g > p.b + 8 && p.r < 110 && p.g < 110 && p.g > 35; };
    EXPECT_GT(standing->Count({615, 250, 665, 280}, helmet), 100) << "no helmet where the head stands";
    EXPECT_GT(Changed(*standing, *flinch, figure), 200) << "the hit did not move the figure";
    // Dead, the figure has left the upright space and lies across the ground.
    EXPECT_GT(Changed(*standing, *dead, upper), 2500) << "the body is still upright";
    EXPECT_GT(Changed(*standing, *dead, ground), 800) << "no body on the ground";
    // The body, left of the weapon in hand: the weapon's idle sway moves it between any two frames.
    const PixelBox body{610, 385, 745, 450};
    EXPECT_LT(Changed(*dead, *lying, body), 200) << "the body did not stay where it fell";
}

} // namespace s30::test

namespace s30::test {

namespace {

// The smallest box round the pixels of `area` that differ clearly between two frames of one view.
std::optional<PixelBox> ChangedBounds(const ScreenshotImage& a, const ScreenshotImage& b, PixelBox area) {
    std::optional<PixelBox> box;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            const glm::ivec3 d = glm::abs(a.At(x, y) - b.At(x, y));
            if (d.r + d.g + d.b <= 60) {
                continue;
            }
            if (!box) {
                box = PixelBox{x, y, x, y};
            }
            box->left = std::min(box->left, x), box->right = std::max(box->right, x);
            box->top = std::min(box->top, y), box->bottom = std::max(box->bottom, y);
        }
    }
    return box;
}

// Mission 1 from a fixed place and view, time stepped exactly (`fixedstep on`), Enemy1 held out of
// the way and the player unhurt; Enemy2 held out of view behind the player for the `empty` picture,
// then placed at X Y Z facing YAW, let go and put into STATE, and `rest` run.
std::string StagedScript(const std::string& name, const std::string& player, const std::string& look,
                         const std::string& placeAndState, const std::string& rest) {
    return "\"+fixedstep on\" \"+god on\" \"+wait 1\" \"+enemy 0 hold on\" \"+enemy 1 hold on\" "
           "\"+enemy 1 place -69 0 -14 0\" \"+teleport " +
           player + "\" \"+look " + look + "\" \"+wait 0.5\" \"+screenshot " + Png(name + "-empty") + "\" " +
           placeAndState + " " + rest;
}

constexpr int kPeekFrames = 120;

} // namespace

TEST(SoldierScreenshotTest, ASoldierKneelsBehindTheSandbagsThenRisesAndFiresOverThem) {
    // The checkpoint's sandbag wall 6.5 m ahead, a little left; Enemy2 on the cover point behind it,
    // on the far side. Put into cover it kneels there 0.8-1.6 s, only its helmet over the wall, then
    // rises to fire at the player: the burst, every frame from 0.8 s to 2.8 s, holds its first shots.
    const std::string script =
        StagedScript("cover", "-70.5 0.02 -1.5", "-21 -6",
                     "\"+enemy 1 place -73 0 5.05 180\" \"+enemy 1 hold off\" \"+enemy 1 state take_cover\"",
                     "\"+wait 0.6\" \"+screenshot " + Png("cover-kneel") + "\" \"+frames 12\"" +
                         Runs().Burst("peek", kPeekFrames, 1));
    ASSERT_EQ(Runs().Play("cover", script), "");
    auto empty = ScreenshotImage::Load(Png("cover-empty"));
    auto kneel = ScreenshotImage::Load(Png("cover-kneel"));
    ASSERT_TRUE(empty && kneel);
    const std::vector<ScreenshotImage> peek = Runs().LoadBurst("peek", kPeekFrames);
    ASSERT_EQ(peek.size(), std::size_t(kPeekFrames));

    // Where a standing soldier's head and shoulders show over the wall, whose top runs at y 355-370
    // there; a kneeling one shows only its helmet, just over the wall's top.
    const PixelBox head{570, 280, 660, 330};
    const PixelBox helmet{585, 330, 640, 358};
    const PixelBox figure{540, 280, 690, 400};
    EXPECT_LT(Changed(*empty, *kneel, head), 40) << "kneeling, the soldier still shows above the wall";
    EXPECT_GT(Changed(*empty, *kneel, helmet), 60) << "no helmet over the wall";
    int risenAndFiring = 0;
    for (const ScreenshotImage& shot : peek) {
        const bool risen = Changed(*empty, shot, head) > 300;
        const bool flash = shot.Count(figure, WarmGlow) > empty->Count(figure, WarmGlow) + 12;
        risenAndFiring += risen && flash ? 1 : 0;
    }
    EXPECT_GT(risenAndFiring, 0) << "no frame of the soldier risen over the wall with its muzzle flash";
}

TEST(SoldierScreenshotTest, ASoldierClimbsTheWatchtowersLadderAndStepsOntoItsPlatform) {
    // The checkpoint's watchtower from 9 m south, looking up at its ladder; Enemy2 at the ladder's
    // foot, facing it, sent to the platform. After mission 1's 1.2 s reaction it steps to the ladder
    // and climbs at 1.2 m/s: a second into the climb it is low on the ladder, three seconds later
    // high on it, and then it steps off at the top.
    const std::string script = StagedScript(
        "climb", "-73.5 0.02 -13", "-9 10",
        "\"+enemy 1 place -75 0 -5 0\" \"+enemy 1 hold off\" \"+enemy 1 state investigate -75 5.2 -2\"",
        "\"+wait 2.6\" \"+screenshot " + Png("climb-low") + "\" \"+wait 2.5\" \"+screenshot " +
            Png("climb-high") + "\" \"+wait 2\" \"+screenshot " + Png("climb-top") + "\"");
    ASSERT_EQ(Runs().Play("climb", script), "");
    auto empty = ScreenshotImage::Load(Png("climb-empty"));
    auto low = ScreenshotImage::Load(Png("climb-low"));
    auto high = ScreenshotImage::Load(Png("climb-high"));
    auto top = ScreenshotImage::Load(Png("climb-top"));
    ASSERT_TRUE(empty && low && high && top);

    // The ladder's column, from the ground to above the platform, below the HUD's clock.
    const PixelBox ladder{500, 155, 740, 600};
    const auto lowBody = ChangedBounds(*empty, *low, ladder);
    const auto highBody = ChangedBounds(*empty, *high, ladder);
    ASSERT_TRUE(lowBody) << "no soldier at the ladder";
    ASSERT_TRUE(highBody) << "no soldier on the ladder";
    // Higher up the ladder the whole figure is higher in the view, by more than its own height's
    // share of a metre's climb, and it stays in the ladder's column.
    EXPECT_LT(highBody->bottom, lowBody->top + (lowBody->bottom - lowBody->top) / 2)
        << "the soldier did not climb";
    EXPECT_LT(highBody->top, lowBody->top - 60) << "the soldier did not climb";
    EXPECT_LT(std::abs((highBody->left + highBody->right) - (lowBody->left + lowBody->right)), 120)
        << "the soldier left the ladder";
    // At the top it has stepped off the ladder onto the platform, behind its parapet.
    const auto topBody = ChangedBounds(*empty, *top, ladder);
    ASSERT_TRUE(topBody) << "the soldier vanished at the top";
    EXPECT_LT(topBody->bottom, highBody->bottom) << "the soldier came down again";
}

} // namespace s30::test
