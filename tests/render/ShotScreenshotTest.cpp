// A shot in a real mission, rendered in a window (under Xvfb) and checked as a player would see it:
// the muzzle lights up in the frame the round is fired, and the bullet holes stay on the wall after
// the flash has gone; the HUD's ammunition count drops with the shot and its clock ticks on, in
// frames where nothing else on the HUD changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScreenshotImage.h"

namespace s30::test {

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("s30-shot-shots-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return folder;
}

std::string Png(const std::string& name) {
    return (Folder() / (name + ".png")).string();
}

// Runs the game with `args` and `+command` arguments that write their own screenshots.
void Play(const std::string& name, const std::string& args, const std::string& script) {
    const fs::path data = Folder() / (name + "-data");
    std::string command =
        std::string(S30_GAME) + " --data " + data.string() + " " + args + " " + script + " +quit";
    command += " >" + (Folder() / (name + ".log")).string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// Pixels of the box that are white text in one image and not in the other.
int TextPixelsChanged(const ScreenshotImage& a, const ScreenshotImage& b, PixelBox box) {
    const auto text = [](glm::ivec3 p) { return p.r > 225 && p.g > 225 && p.b > 225; };
    int changed = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            changed += text(a.At(x, y)) != text(b.At(x, y)) ? 1 : 0;
        }
    }
    return changed;
}

} // namespace

TEST(ShotScreenshotTest, TheHudCountsTheShotAndItsClockTicksOn) {
    const std::string script =
        "\"+ai off\" \"+wait 1\" \"+screenshot " + Png("hud-before") +
        "\" \"+pointer MainPanel/Fire down\" \"+frames 1\" \"+pointer MainPanel/Fire up\" "
        "\"+frames 2\" \"+screenshot " +
        Png("hud-shot") + "\" \"+wait 1.5\" \"+screenshot " + Png("hud-later") + "\"";
    Play("hud", "--touch --scene 2", script);
    auto before = ScreenshotImage::Load(Png("hud-before"));
    auto shot = ScreenshotImage::Load(Png("hud-shot"));
    auto later = ScreenshotImage::Load(Png("hud-later"));
    ASSERT_TRUE(before && shot && later);
    // The count under the weapon's name on its dark panel, and the clock on its chip at the top.
    const PixelBox count{540, 655, 700, 700};
    const PixelBox clock{497, 102, 613, 146};
    EXPECT_GT(TextPixelsChanged(*before, *shot, count), 40) << "the count stays as it was before the shot";
    EXPECT_EQ(TextPixelsChanged(*shot, *later, count), 0) << "the count changes with no shot";
    EXPECT_GT(TextPixelsChanged(*shot, *later, clock), 40) << "the clock stands still";
}

TEST(ShotScreenshotTest, AShotFlashesAtTheMuzzleAndItsHoleStaysAfterTheFlash) {
    // Facing a brick hut's wall 3.5 m ahead. The sidearm fires its first round in the frame Fire
    // goes down. Every frame steps 1/60 s of game time (`fixedstep on`), so the weapon has settled
    // from the teleport and is posed the same way in the frame of the shot however loaded the
    // machine is.
    const std::string script =
        "\"+fixedstep on\" \"+ai off\" \"+wait 1\" \"+teleport -49.25 0.02 -28\" \"+look 0 0\" "
        "\"+wait 1\" \"+screenshot " +
        Png("wall-before") + "\" \"+pointer MainPanel/Fire down\" \"+frames 1\" \"+screenshot " +
        Png("wall-shot") + "\" \"+pointer MainPanel/Fire up\" \"+wait 1\" \"+screenshot " +
        Png("wall-after") + "\"";
    Play("wall", "--touch --scene 2", script);
    auto before = ScreenshotImage::Load(Png("wall-before"));
    auto shot = ScreenshotImage::Load(Png("wall-shot"));
    auto after = ScreenshotImage::Load(Png("wall-after"));
    ASSERT_TRUE(before && shot && after);
    // The muzzle of the sidearm in hand, low and to the right of the crosshair.
    const PixelBox muzzle{710, 360, 830, 480};
    const auto flashLit = [](glm::ivec3 p) { return p.r > 230 && p.g > 190 && p.b > 90; };
    EXPECT_GT(shot->Count(muzzle, flashLit), before->Count(muzzle, flashLit) + 1500) << "no muzzle flash";
    EXPECT_LT(after->Count(muzzle, flashLit), before->Count(muzzle, flashLit) + 100) << "the flash stays lit";
    // Around the crosshair the wall now shows black bullet holes, long after the flash.
    const PixelBox aim{540, 260, 740, 460};
    const auto hole = [](glm::ivec3 p) { return p.r < 45 && p.g < 45 && p.b < 45; };
    EXPECT_GT(after->Count(aim, hole), before->Count(aim, hole) + 20) << "no bullet hole on the wall";
}

} // namespace s30::test
