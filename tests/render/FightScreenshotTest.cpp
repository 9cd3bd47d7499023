// The fight as the player sees it, rendered in a real mission in a window (under Xvfb): an enemy's
// shot shows its own muzzle flash and the HUD's damage arc points at the shooter, ahead or behind;
// a thrown grenade's blast flashes, then smokes and leaves a scorch mark; through the sniper rifle's
// scope the health bar, the targets count and the ammunition stay in sight. For players who cannot
// tell red from green the markers turn blue, yellow and orange, and for players who cannot hear, a
// shot from behind marks the screen's edge. Every run steps exactly
// 1/60 s of game time a frame (`fixedstep on`), so their frames fall on known game times however
// loaded the machine is; a check still looks over a run of frames round the moment it expects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRuns.h"

namespace s30::test {

namespace {

const GameRuns& Runs() {
    static const GameRuns runs("fight-shots");
    return runs;
}

std::string Png(const std::string& name) {
    return Runs().Png(name);
}

bool ArcRed(glm::ivec3 p) {
    return p.r > 200 && p.g < 110 && p.b < 90;
}

// The colour-blind markers' colours: orange (the arc, the gunfire cue), yellow (the hit), blue (the
// kill, the minimap's enemies).
bool SafeOrange(glm::ivec3 p) {
    return p.r > 200 && p.g > 130 && p.g < 190 && p.b < 60;
}
bool SafeYellow(glm::ivec3 p) {
    return p.r > 200 && p.g > 200 && p.b < 110;
}
bool SafeBlue(glm::ivec3 p) {
    return p.b > 190 && p.g > 150 && p.r < 130;
}
bool DotRed(glm::ivec3 p) {
    return p.r > 170 && p.g < 90 && p.b < 80;
}

// Pixels of the box whose brightness (the sum of the channels) fell by more than 3 * drop.
int Darkened(const ScreenshotImage& before, const ScreenshotImage& after, PixelBox box, int drop) {
    int count = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const glm::ivec3 a = before.At(x, y);
            const glm::ivec3 b = after.At(x, y);
            count += (a.r + a.g + a.b) - (b.r + b.g + b.b) > 3 * drop ? 1 : 0;
        }
    }
    return count;
}

constexpr int kBurst = 120;
constexpr int kBlastFrames = 48;

} // namespace

TEST(FightScreenshotTest, AnEnemysShotFlashesAtItsMuzzleAndTheDamageArcPointsAtIt) {
    // Ten metres from the west checkpoint's guard, facing him, then turned to put him behind. Woken,
    // he fires about every 0.6 s from some two seconds on, each muzzle flash shown a frame or two,
    // and hits by the third shot: the facing burst, every frame from 2 s to 4 s, holds three of his
    // shots, and the arc of his hit lasts into the burst after the turn.
    const std::string script =
        "\"+fixedstep on\" \"+ai off\" \"+god on\" \"+wait 1\" \"+teleport -66 0.02 0\" "
        "\"+look 286 0\" \"+wait 0.5\" \"+screenshot " +
        Png("enemy-before") + "\" \"+ai on\" \"+frames 120\"" + Runs().Burst("facing", kBurst, 1) +
        " \"+look 106 0\"" + Runs().Burst("away", 20, 1);
    EXPECT_EQ(Runs().Play("enemy", script), "");
    auto before = ScreenshotImage::Load(Png("enemy-before"));
    ASSERT_TRUE(before);
    const std::vector<ScreenshotImage> facing = Runs().LoadBurst("facing", kBurst);
    const std::vector<ScreenshotImage> away = Runs().LoadBurst("away", 20);
    ASSERT_EQ(facing.size(), std::size_t(kBurst));
    ASSERT_EQ(away.size(), std::size_t(20));

    // The guard stands just right of the crosshair; his flash is a few dozen pixels at this range.
    const PixelBox guard{480, 280, 800, 460};
    EXPECT_GT(MostIn(facing, guard, WarmGlow), before->Count(guard, WarmGlow) + 12)
        << "no enemy muzzle flash";
    // Shot from ahead: the arc lies above the crosshair (170 px round it); from behind, below it.
    const PixelBox above{440, 150, 840, 250};
    const PixelBox below{440, 480, 840, 580};
    EXPECT_LT(before->Count(above, ArcRed), 20);
    EXPECT_GT(MostIn(facing, above, ArcRed), 300) << "no damage arc toward a shooter ahead";
    EXPECT_GT(MostIn(away, below, ArcRed), 300) << "no damage arc toward a shooter behind";
    EXPECT_LT(MostIn(away, above, ArcRed), 20) << "the arc still points ahead after turning away";
}

// As the test above, with ColourBlindMarkers on: the guard's dot on the minimap is a blue diamond,
// the arc toward him orange, a hit on him a yellow cross and his death a blue cross in a ring, and
// none of them red.
TEST(FightScreenshotTest, ColourBlindMarkersAreBlueYellowAndOrangeNotRed) {
    const std::string script =
        "\"+fixedstep on\" \"+set ColourBlindMarkers On\" \"+ai off\" \"+god on\" \"+wait 1\" "
        "\"+teleport -66 0.02 0\" \"+look 286 0\" \"+wait 0.5\" \"+screenshot " +
        Png("safe-before") + "\" \"+ai on\" \"+frames 120\"" + Runs().Burst("safe-facing", 40, 3) +
        " \"+ai off\" \"+hit 1 torso 10 10\" \"+frames 2\" \"+screenshot " + Png("safe-hit") +
        "\" \"+wait 0.5\" \"+hit 1 head 400 10\" \"+frames 2\" \"+screenshot " + Png("safe-kill") + "\"";
    EXPECT_EQ(Runs().Play("safe", script), "");
    auto before = ScreenshotImage::Load(Png("safe-before"));
    auto hit = ScreenshotImage::Load(Png("safe-hit"));
    auto kill = ScreenshotImage::Load(Png("safe-kill"));
    ASSERT_TRUE(before && hit && kill);
    const std::vector<ScreenshotImage> facing = Runs().LoadBurst("safe-facing", 40);
    ASSERT_EQ(facing.size(), std::size_t(40));

    // The minimap's ring is in the top-right corner below the banner strip; the guard, ten metres
    // ahead, a little above its centre.
    const PixelBox minimap{1060, 100, 1270, 310};
    EXPECT_GT(before->Count(minimap, SafeBlue), 40) << "no blue enemy mark on the minimap";
    EXPECT_LT(before->Count(minimap, DotRed), 5) << "the minimap's enemy is still red";
    const PixelBox above{440, 150, 840, 250};
    EXPECT_GT(MostIn(facing, above, SafeOrange), 300) << "no orange damage arc toward the shooter";
    EXPECT_LT(MostIn(facing, above, ArcRed), 20) << "the damage arc is still red";
    const PixelBox centre{600, 320, 680, 400};
    EXPECT_LT(before->Count(centre, SafeYellow), 10);
    EXPECT_GT(hit->Count(centre, SafeYellow), 60) << "no yellow hit marker";
    EXPECT_GT(kill->Count(centre, SafeBlue), 120) << "no blue kill marker";
    EXPECT_LT(kill->Count(centre, DotRed), 10) << "the kill marker is still red";
}

// With SoundCues on and the guard behind the player, his shots mark the bottom of the screen
// with the gunfire cue; nothing marks it before he fires.
TEST(FightScreenshotTest, AShotFromBehindMarksTheScreensEdgeTowardTheShooter) {
    const std::string script = "\"+fixedstep on\" \"+set SoundCues On\" \"+ai off\" \"+god on\" \"+wait 1\" "
                               "\"+teleport -66 0.02 0\" \"+look 106 0\" \"+wait 0.5\" \"+screenshot " +
                               Png("cue-before") + "\" \"+ai on\" \"+frames 120\"" +
                               Runs().Burst("cue-behind", 40, 3);
    EXPECT_EQ(Runs().Play("cue", script), "");
    auto before = ScreenshotImage::Load(Png("cue-before"));
    ASSERT_TRUE(before);
    const std::vector<ScreenshotImage> behind = Runs().LoadBurst("cue-behind", 40);
    ASSERT_EQ(behind.size(), std::size_t(40));
    // The mark's centre lies on the bottom of the marks' frame, raised 150 px clear of the weapon
    // panel, below the crosshair (he stands a little to its left).
    const PixelBox bottom{440, 520, 840, 610};
    EXPECT_LT(before->Count(bottom, SafeOrange), 20);
    EXPECT_GT(MostIn(behind, bottom, SafeOrange), 250) << "no gunfire cue toward a shooter behind";
    const PixelBox top{440, 80, 840, 200};
    EXPECT_LT(MostIn(behind, top, SafeOrange), 20) << "a gunfire cue ahead for a shooter behind";
}

TEST(FightScreenshotTest, AGrenadeBlastFlashesThenSmokesAndLeavesAScorchMark) {
    // Thrown from the spawn over open sand, toward a brick wall some twenty metres east. The fuse
    // burns 2.5 s (150 frames) from the throw; the burst runs from 2.2 s to 3.0 s a frame apart, so
    // the blast's flash (a fifth of a second) lies on a dozen of its frames.
    const std::string script = "\"+fixedstep on\" \"+ai off\" \"+wait 1\" \"+look 90 -8\" \"+wait 0.5\" "
                               "\"+screenshot " +
                               Png("grenade-before") +
                               "\" \"+key g down\" \"+frames 1\" \"+key g up\" \"+frames 132\"" +
                               Runs().Burst("blast", kBlastFrames, 1) + " \"+wait 0.5\" \"+screenshot " +
                               Png("grenade-after") + "\"";
    EXPECT_EQ(Runs().Play("grenade", script), "");
    auto before = ScreenshotImage::Load(Png("grenade-before"));
    auto after = ScreenshotImage::Load(Png("grenade-after"));
    ASSERT_TRUE(before && after);
    const std::vector<ScreenshotImage> blast = Runs().LoadBurst("blast", kBlastFrames);
    ASSERT_EQ(blast.size(), std::size_t(kBlastFrames));

    const PixelBox world{0, 80, 1279, 719};
    const int unlit = before->Count(world, WarmGlow);
    int flashFrame = -1;
    int litFrames = 0;
    for (std::size_t i = 0; i < blast.size(); ++i) {
        if (blast[i].Count(world, WarmGlow) > unlit + 5000) {
            flashFrame = flashFrame < 0 ? int(i) : flashFrame;
            ++litFrames;
        }
    }
    ASSERT_GE(flashFrame, 0) << "no blast flash in the frames round the fuse's end";
    EXPECT_GT(flashFrame, 0) << "the blast came before its fuse had burnt";
    EXPECT_LE(litFrames, 16) << "the blast's flash lasts far longer than a fifth of a second";
    // Grey smoke rises where the flash was, over the wall behind it.
    const PixelBox cloud{540, 260, 740, 370};
    const auto smoke = [](glm::ivec3 p) {
        return std::abs(p.r - p.g) < 14 && std::abs(p.g - p.b) < 14 && p.r > 60 && p.r < 150;
    };
    const std::vector<ScreenshotImage> later(blast.begin() + flashFrame + 1, blast.end());
    EXPECT_GT(MostIn(later, cloud, smoke), before->Count(cloud, smoke) + 800) << "no smoke after the blast";
    // Half a second after the burst a dark scorch lies on the sand where it burst, below the wall's
    // foot, and the flash has gone. The mark is looked for over the stretch of sand it may land on,
    // as pixels darker than before (the view has not moved).
    const PixelBox ground{400, 330, 880, 440};
    EXPECT_GT(Darkened(*before, *after, ground, 30), 400) << "no scorch mark";
    EXPECT_LT(after->Count(world, WarmGlow), unlit + 200) << "the blast stays lit";
}

TEST(FightScreenshotTest, TheScopeLeavesTheHealthBarTargetsAndAmmunitionInSight) {
    // The sniper rifle owned and drawn (the first weapon owned too, or a fresh record's gift of it
    // would be drawn instead), the mission started again with it, then aimed: the scope's black
    // covers the sides of the view, and the HUD's readouts are drawn over it.
    const std::string script =
        "\"+fixedstep on\" \"+pref set Weapon1 string Unlocked\" \"+pref set Weapon2 string Unlocked\" "
        "\"+pref set WeaponId int 2\" \"+load 2\" \"+ai off\" \"+wait 1\" \"+teleport -58 0.02 -2\" "
        "\"+look 286 0\" \"+wait 0.5\" \"+screenshot " +
        Png("scope-before") + "\" \"+key mouse_right down\" \"+wait 1\" \"+screenshot " + Png("scope-up") +
        "\"";
    EXPECT_EQ(Runs().Play("scope", script), "");
    auto before = ScreenshotImage::Load(Png("scope-before"));
    auto scoped = ScreenshotImage::Load(Png("scope-up"));
    ASSERT_TRUE(before && scoped);
    const auto black = [](glm::ivec3 p) { return p.r + p.g + p.b < 30; };
    const PixelBox leftOfLens{0, 240, 260, 600};
    EXPECT_GT(scoped->Count(leftOfLens, black), 261 * 361 * 9 / 10) << "the scope is not up";
    EXPECT_LT(before->Count(leftOfLens, black), 261 * 361 / 10);
    // The health bar's red fill, in the scope's black to the left of the lens.
    const PixelBox healthBar{40, 105, 345, 145};
    const auto healthRed = [](glm::ivec3 p) { return p.r > 150 && p.g < 90 && p.b < 90; };
    const int health = before->Count(healthBar, healthRed);
    EXPECT_GT(health, 3000) << "no health bar before aiming";
    EXPECT_GT(scoped->Count(healthBar, healthRed), health * 9 / 10) << "the scope covers the health bar";
    // The targets count and the ammunition: light text on their chips.
    const auto light = [](glm::ivec3 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    for (const PixelBox box : {PixelBox{120, 160, 210, 200}, PixelBox{540, 650, 700, 700}}) {
        const int text = before->Count(box, light);
        EXPECT_GT(text, 80) << "no text at " << box.left << "," << box.top << " before aiming";
        EXPECT_GT(scoped->Count(box, light), text * 8 / 10)
            << "the scope covers the text at " << box.left << "," << box.top;
    }
}

} // namespace s30::test
