// Soldiers in a real mission, rendered in a window (under Xvfb) and looked at as a player would: a
// soldier 4.7 m ahead stands with the rifle in its hand, twists away when an arm is hit, and when
// killed falls to lie on the ground, where the body stays.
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
        fs::path p = fs::temp_directory_path() / ("s30-soldier-shots-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return folder;
}

std::string Png(const std::string& name) {
    return (Folder() / (name + ".png")).string();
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
    const fs::path data = Folder() / "data";
    const std::string script =
        "\"+ai off\" \"+wait 0.5\" \"+teleport -72.5 0.1 8\" \"+look -142 -8\" \"+wait 1\" "
        "\"+screenshot " +
        Png("standing") + "\" \"+frames 3\" \"+hit 1 arm 10 5\" \"+frames 1\" \"+screenshot " +
        Png("flinch") + "\" \"+hit 1 torso 500 5\" \"+wait 1.5\" \"+screenshot " + Png("dead") +
        "\" \"+wait 1\" \"+screenshot " + Png("lying") + "\"";
    std::string command =
        std::string(S30_GAME) + " --seed 1 --data " + data.string() + " --scene 2 " + script + " +quit";
    command += " >" + (Folder() / "run.log").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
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
