// The game's own screens rendered for real in a window (under Xvfb) and checked for what a person
// would see: something drawn everywhere (no black frame), the level in the middle of a mission, the
// HUD over it, an interstitial ad covering the menu with its close button, the record's notice, and
// a mission paused by a focus loss showing its pause panel with no ad over it; the controls page
// with a clash and a pad's focus; the frame-rate and screenshot keys; the touch layout editor marking
// the selected control and its left-handed preset; the field of view and the HUD scale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "ScreenshotImage.h"

namespace s30::test {

namespace {

namespace fs = std::filesystem;

fs::path TempFolder() {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("s30-game-shots-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return folder;
}

// Runs the game with `args` and a script that waits `seconds`, then writes `name`.png.
std::optional<ScreenshotImage> Shoot(const std::string& name, const std::string& args,
                                     const std::string& before, double seconds) {
    const fs::path png = TempFolder() / (name + ".png");
    const fs::path data = TempFolder() / (name + "-data");
    std::string command = std::string(S30_GAME) + " --data " + data.string() + " " + args;
    if (!before.empty()) {
        command += " " + before;
    }
    command += " \"+wait " + std::to_string(seconds) + "\" \"+screenshot " + png.string() + "\" +quit";
    command += " >" + (TempFolder() / (name + ".log")).string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    return ScreenshotImage::Load(png.string());
}

bool Orange(glm::ivec3 p) {
    return p.r > 180 && p.g > 80 && p.g < 160 && p.b < 80;
}

bool NearBlack(glm::ivec3 p) {
    return p.r < 12 && p.g < 12 && p.b < 12;
}

int DistinctColours(const ScreenshotImage& image, PixelBox box) {
    std::set<int> colours;
    for (int y = box.top; y <= box.bottom; y += 3) {
        for (int x = box.left; x <= box.right; x += 3) {
            const glm::ivec3 p = image.At(x, y);
            colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
        }
    }
    return int(colours.size());
}

void ExpectDrawnScreen(const ScreenshotImage& image) {
    const PixelBox all{0, 0, image.Width() - 1, image.Height() - 1};
    const int pixels = image.Width() * image.Height();
    EXPECT_LT(image.Count(all, NearBlack), pixels / 4) << "a quarter or more of the frame is black";
    EXPECT_GT(DistinctColours(image, all), 200) << "the frame is nearly flat";
}

} // namespace

bool GoldWash(glm::ivec3 p) {
    // The editor's gold wash over the selected control's dark surround.
    return p.r > 90 && p.r < 170 && p.g > 70 && p.g < 140 && p.b < 60;
}

TEST(GameScreenshotTest, TheTouchLayoutEditorMarksTheSelectedFireButtonAndTheLeftHandedPresetMirrorsIt) {
    const std::string open = "\"+wait 0.5\" \"+press MenuUI/Setting\" \"+press SettingMenu/TouchPage\" "
                             "\"+press SettingMenu/EditLayout\"";
    auto right = Shoot("editor", "--touch --scene 1", open, 0.5);
    auto left =
        Shoot("editor-left", "--touch --scene 1", open + " \"+press TouchLayoutEditor/LeftHanded\"", 0.5);
    ASSERT_TRUE(right && left);
    ExpectDrawnScreen(*right);
    // Fire sits 165 px in from the bottom corner of a 1280 x 720 canvas; the wash fills the corners of
    // its square, outside the round button.
    const int w = right->Width();
    const int h = right->Height();
    const auto corner = [w, h](bool leftSide) {
        const int x = leftSide ? 165 * w / 1280 : w - 165 * w / 1280;
        const int y = h - 165 * h / 720;
        const int r = 80 * h / 720;
        return PixelBox{x - r, y - r, x - r / 2, y - r / 2};
    };
    EXPECT_GT(right->Count(corner(false), GoldWash), 50) << "no mark on the selected fire button";
    EXPECT_LT(right->Count(corner(true), GoldWash), 5);
    EXPECT_GT(left->Count(corner(true), GoldWash), 50) << "the left-handed fire button is not on the left";
    EXPECT_LT(left->Count(corner(false), GoldWash), 5);
}

TEST(GameScreenshotTest, TheSplashScreenIsDrawn) {
    auto image = Shoot("splash", "", "", 1.0);
    ASSERT_TRUE(image);
    ExpectDrawnScreen(*image);
}

TEST(GameScreenshotTest, TheMainMenuIsDrawn) {
    auto image = Shoot("menu", "--scene 1", "", 1.0);
    ASSERT_TRUE(image);
    ExpectDrawnScreen(*image);
}

TEST(GameScreenshotTest, AMissionShowsTheLevelUnderTheHud) {
    auto image = Shoot("mission", "--touch --scene 2", "", 2.0);
    ASSERT_TRUE(image);
    ExpectDrawnScreen(*image);
    // The level fills the middle of the view with shaded, textured surfaces.
    const PixelBox middle{image->Width() / 3, image->Height() / 3, 2 * image->Width() / 3,
                          2 * image->Height() / 3};
    EXPECT_GT(DistinctColours(*image, middle), 100);
}

TEST(GameScreenshotTest, TheWeaponInHandShowsInFrontOfAWallThePlayerStandsAgainst) {
    // Face to face with the compound's south wall, in its shade: the eye is 0.4 m from it, the
    // sidearm's muzzle would be inside it if the weapon were drawn with the world. The soldiers are
    // held, and the shot waits for the weapon to settle from the teleport's jump (which reads as a
    // sprint and a landing): on a loaded machine a second's frames are long enough for both.
    auto image = Shoot("weapon-at-wall", "--scene 2",
                       "\"+ai off\" \"+wait 0.5\" \"+teleport -17 0.1 -29\" \"+look 180 0\"", 4.0);
    ASSERT_TRUE(image);
    const auto dim = [](glm::ivec3 p) { return p.r + p.g + p.b < 3 * 70; };
    const PixelBox upperLeft{100, 220, 500, 420};
    ASSERT_GT(image->Count(upperLeft, dim), 401 * 201 * 9 / 10) << "the wall does not fill the view";
    // The hand and the slide, brighter than the shaded wall, in the lower right where the weapon is
    // held (about 17,000 pixels; a flickering lamp dims the slide but not below this).
    const PixelBox weapon{740, 440, 1000, 719};
    const auto lit = [](glm::ivec3 p) { return p.r + p.g + p.b > 3 * 90; };
    EXPECT_GT(image->Count(weapon, lit), 9000) << "the weapon is hidden by the wall";
}

TEST(GameScreenshotTest, AnInterstitialCoversTheScreenWithItsCloseButton) {
    // The ad service loads an interstitial at start; Play on the main menu shows it.
    auto image = Shoot("interstitial", "--scene 1 --ads fill=1,latency=0",
                       "\"+wait 0.5\" \"+press MenuUI/Play\"", 0.5);
    ASSERT_TRUE(image);
    // The close button stands in the top right corner, orange on the dark backdrop.
    const PixelBox corner{image->Width() - 140, 20, image->Width() - 1, 120};
    EXPECT_GT(image->Count(corner, Orange), 2000);
    // The dark backdrop covers the menu around the ad's picture.
    const PixelBox margin{20, 200, 200, 500};
    const int dark = image->Count(margin, [](glm::ivec3 p) { return p.r < 40 && p.g < 40 && p.b < 40; });
    EXPECT_GT(dark, 181 * 301 * 9 / 10) << "the backdrop does not cover the menu";
}

TEST(GameScreenshotTest, ARestoredRecordIsToldInANoticeOverTheMainMenu) {
    // A record with a last good copy, then damaged: the next start restores it and says so.
    const fs::path data = TempFolder() / "notice-data";
    const std::string write = std::string(S30_GAME) + " --headless --data " + data.string() +
                              " +pref set Gold int 5 </dev/null >/dev/null 2>&1";
    ASSERT_EQ(std::system(write.c_str()), 0);
    fs::resize_file(data / "record.db", 3000);
    auto image = Shoot("notice", "--scene 1", "", 1.0);
    ASSERT_TRUE(image);
    // The shade dims the sunset sky beside the card.
    const PixelBox sky{20, 200, 230, 420};
    EXPECT_LT(image->Count(sky, [](glm::ivec3 p) { return p.r > 90; }), 211 * 221 / 100);
    // The card's gunmetal fills the middle, where the menu shows its title and the sky.
    const PixelBox card{280, 300, 1000, 480};
    EXPECT_GT(image->Count(card, [](glm::ivec3 p) { return p.b + 5 >= p.r && p.r < 100 && p.g < 100; }),
              721 * 181 / 2);
    // The gold heading, the khaki text and the orange OK on it.
    const PixelBox heading{400, 250, 880, 300};
    EXPECT_GT(image->Count(heading, [](glm::ivec3 p) { return p.r > 200 && p.g > 160 && p.b < 140; }), 1500);
    const PixelBox text{340, 350, 940, 440};
    EXPECT_GT(image->Count(text, [](glm::ivec3 p) { return p.r > 170 && p.g > 160 && p.b > 110; }), 3000);
    const PixelBox ok{530, 500, 750, 560};
    EXPECT_GT(image->Count(ok, [](glm::ivec3 p) { return p.r > 180 && p.g > 80 && p.g < 170 && p.b < 80; }),
              6000);
}

TEST(GameScreenshotTest, AFocusLossInAMissionShowsThePausePanelWithNoAd) {
    // An interstitial is loaded at start, so an ad request on the pause would show it at once.
    auto image = Shoot("focus-loss", "--scene 2 --ads fill=1,latency=0", "\"+wait 1\" \"+focus lost\"", 0.5);
    ASSERT_TRUE(image);
    ExpectDrawnScreen(*image);
    // No ad's close button in the top right corner ...
    const PixelBox corner{image->Width() - 140, 20, image->Width() - 1, 120};
    EXPECT_LT(image->Count(corner, Orange), 200) << "an interstitial covers the paused mission";
    // ... and the pause panel's orange "Resume" in the lower middle, not dimmed behind a backdrop.
    const PixelBox resume{image->Width() / 2 - 120, 495, image->Width() / 2 + 120, 545};
    EXPECT_GT(image->Count(resume, Orange), 241 * 51 / 2) << "the pause panel's Resume is not drawn";
}

TEST(GameScreenshotTest, TheControlsPageMarksAClashAndThePadsFocus) {
    // R given to Jump as well as Reload, then the pad's D-pad moves the focus onto MOVE BACK's key.
    const std::string steps = "\"+wait 1\" \"+press MenuUI/Setting\" \"+press SettingMenu/Controls\" "
                              "\"+press ControlsMenu/JumpKey2\" \"+frames 2\" \"+key r down\" \"+frames 1\" "
                              "\"+key r up\" \"+pad dpdown down\" \"+frames 1\" \"+pad dpdown up\"";
    auto image = Shoot("controls", "--scene 1", steps, 0.5);
    ASSERT_TRUE(image);
    ExpectDrawnScreen(*image);
    const auto gold = [](glm::ivec3 p) { return p.r > 200 && p.g > 160 && p.b < 140; };
    const auto red = [](glm::ivec3 p) { return p.r > 200 && p.g < 130 && p.b < 130; };
    const PixelBox title{540, 125, 745, 175};
    EXPECT_GT(image->Count(title, gold), 1500) << "the title is not drawn";
    // The focus frame's top and left edges round the second row's first key.
    const PixelBox frameTop{305, 242, 495, 245};
    const PixelBox frameLeft{302, 250, 304, 280};
    EXPECT_GT(image->Count(frameTop, gold), 191 * 4 * 3 / 4) << "no focus frame over the key";
    EXPECT_GT(image->Count(frameLeft, gold), 31 * 3 * 3 / 4) << "no focus frame beside the key";
    // The clash: "R !" in red on Reload's and Jump's slots, and the red line under the table.
    const PixelBox reloadSlot{360, 415, 440, 437};
    const PixelBox jumpSlot{550, 447, 630, 469};
    const PixelBox clashLine{480, 645, 800, 675};
    EXPECT_GT(image->Count(reloadSlot, red), 40);
    EXPECT_GT(image->Count(jumpSlot, red), 40);
    EXPECT_GT(image->Count(clashLine, red), 400);
    const PixelBox freeSlot{550, 415, 630, 437};
    EXPECT_LT(image->Count(freeSlot, red), 5) << "a free slot is marked";
}

TEST(GameScreenshotTest, F3ShowsTheFrameRateAndF12SavesAScreenshotForEachPress) {
    const std::string tap = "\"+key f3 down\" \"+frames 1\" \"+key f3 up\" \"+frames 2\"";
    const std::string shots = "\"+key f12 down\" \"+frames 1\" \"+key f12 up\" \"+frames 1\" "
                              "\"+key f12 down\" \"+frames 1\" \"+key f12 up\" \"+frames 1\"";
    auto plain = Shoot("no-fps", "--scene 1", "", 0.5);
    auto counted = Shoot("fps", "--scene 1", tap + " " + shots, 0.5);
    ASSERT_TRUE(plain && counted);
    // The yellow counter in the top right corner.
    const PixelBox corner{counted->Width() - 150, 92, counted->Width() - 1, 128};
    auto yellow = [](glm::ivec3 p) { return p.r > 200 && p.g > 200 && p.b < 130; };
    EXPECT_GT(counted->Count(corner, yellow), plain->Count(corner, yellow) + 60) << "no frame-rate counter";
    // Two presses within a second: two files in the data folder's screenshots.
    int saved = 0;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(TempFolder() / "fps-data" / "screenshots", missing)) {
        saved += entry.path().extension() == ".png" ? 1 : 0;
    }
    EXPECT_EQ(saved, 2);
}

TEST(GameScreenshotTest, AWiderFieldOfViewShowsMoreOfTheWorldAndLeavesTheWeaponInHandAsItWas) {
    // Looking 30 degrees up from the spawn: at 50 degrees the bottom edge of the view is still
    // above the horizon, at 80 it takes in the sand. The weapon in hand keeps its own field of
    // view, so its slide covers the same pixels in both.
    const std::string look = "\"+fixedstep on\" \"+ai off\" \"+wait 0.5\" \"+look 0 30\"";
    auto narrow = Shoot("fov-50", "--scene 2", "\"+set FieldOfView 50\" " + look, 1.5);
    auto wide = Shoot("fov-80", "--scene 2", "\"+set FieldOfView 80\" " + look, 1.5);
    ASSERT_TRUE(narrow && wide);
    const auto sand = [](glm::ivec3 p) { return p.r > 150 && p.g > 90 && p.r > p.b + 60; };
    const PixelBox lowerLeft{40, 630, 220, 710}; // clear of the HUD on the desktop
    const int pixels = 181 * 81;
    EXPECT_LT(narrow->Count(lowerLeft, sand), pixels / 50) << "the narrow view reaches the ground";
    EXPECT_GT(wide->Count(lowerLeft, sand), pixels * 4 / 10) << "the wide view does not reach the ground";
    const auto dark = [](glm::ivec3 p) { return p.r + p.g + p.b < 200; };
    const PixelBox slide{775, 475, 835, 585};
    const int inNarrow = narrow->Count(slide, dark);
    EXPECT_GT(inNarrow, 61 * 111 / 2) << "no weapon in hand";
    EXPECT_NEAR(wide->Count(slide, dark), inNarrow, 61 * 111 / 50)
        << "the weapon moved with the field of view";
}

TEST(GameScreenshotTest, TheHudScaleSizesTheHealthBarAndTheCrosshair) {
    auto standard = Shoot("hud-1", "--scene 2", "\"+fixedstep on\" \"+ai off\"", 1.5);
    auto large = Shoot("hud-125", "--scene 2", "\"+fixedstep on\" \"+ai off\" \"+set HudScale 1.25\"", 1.5);
    ASSERT_TRUE(standard && large);
    const auto red = [](glm::ivec3 p) { return p.r > 120 && p.r > p.g + 80 && p.r > p.b + 80; };
    const PixelBox topLeft{0, 80, 700, 250};
    const auto bar = standard->Bounds(topLeft, red);
    const auto bigBar = large->Bounds(topLeft, red);
    ASSERT_TRUE(bar && bigBar) << "no health bar";
    EXPECT_NEAR(float(bigBar->right - bigBar->left) / float(bar->right - bar->left), 1.25f, 0.04f);
    EXPECT_NEAR(float(bigBar->bottom - bigBar->top) / float(bar->bottom - bar->top), 1.25f, 0.1f);
    const auto cream = [](glm::ivec3 p) { return p.r > 225 && p.g > 215 && p.b > 190; };
    const PixelBox centre{560, 280, 720, 440};
    const auto cross = standard->Bounds(centre, cream);
    const auto bigCross = large->Bounds(centre, cream);
    ASSERT_TRUE(cross && bigCross) << "no crosshair";
    EXPECT_NEAR(float(bigCross->right - bigCross->left) / float(cross->right - cross->left), 1.25f, 0.1f);
}

} // namespace s30::test
