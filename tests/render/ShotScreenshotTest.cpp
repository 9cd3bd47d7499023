// A shot in a real mission, rendered in a window (under Xvfb) and checked as a player would see it:
// the muzzle lights up in the frame the round is fired, and the bullet holes stay on the wall after
// the flash has gone.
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

} // namespace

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
