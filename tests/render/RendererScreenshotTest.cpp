// Renders real frames through Mesa under Xvfb and checks the screenshots for what a person would
// see. Skips when no display can be opened.
#include "ScreenshotImage.h"

#include "platform/render/GlRenderer.h"
#include "platform/render/MeshBuilders.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace s30 {
namespace {

// The three escaped bytes are the UTF-8 form of "≥", so the text does not depend on how the source
// file is encoded. The first test measures the same words up to that glyph to find its columns, so
// the two spellings must stay alike.
const std::string label = "Mission 7 \xE2\x89\xA5 3 stars";
// About (26, 242, 51) in bytes, so green leads red and blue by far more than the 60 that the label
// test asks of green ink.
constexpr glm::vec4 green{0.1f, 0.95f, 0.2f, 1.0f};

// R = Ry * Rx * Rz from Euler degrees, as the rest of the game builds rotations.
glm::quat Euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first: roll, then pitch, then yaw. With pitch 45 and yaw 90, +z is
    // first tipped down to (0, -0.71, 0.71) and then swung to (0.71, -0.71, 0).
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
}

// Squares of 8 pixels, the top left one light: pixel (8, 0) gives 1 + 0, odd, so dark. Materials
// and quads keep a plain pointer to the image, so a caller holds it in a local that outlives the
// frames drawn with it.
ImageData Checker() {
    ImageData image;
    image.name = image.path = "Tests/Checker";
    image.width = image.height = 64;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool light = ((x / 8) + (y / 8)) % 2 == 0;
            image.rgba.insert(image.rgba.end(),
                              {static_cast<uint8_t>(light ? 240 : 40), static_cast<uint8_t>(light ? 200 : 30),
                               static_cast<uint8_t>(light ? 60 : 20), 255});
        }
    }
    return image;
}

// Looks at the sum of the channels, so it suits white text only: a pure green pixel sums to 255
// and fails the 450 it must exceed.
bool Bright(glm::ivec3 c) {
    return c.r + c.g + c.b > 3 * 150;
}

// One window and renderer serve the whole suite, because googletest builds a new fixture object
// for each test and only statics outlast it. Renderer settings therefore carry over from test to
// test, and a test that changes one has to put it back.
class RendererScreenshot : public testing::Test {
protected:
    // Runs once before the first test. A failure to open the window leaves the renderer null and
    // the reason in openError, which SetUp turns into a skip rather than a failure.
    static void SetUpTestSuite() {
        RendererSettings settings;
        settings.window.vsync = false;
        // release() hands ownership to the raw static pointer, and TearDownTestSuite deletes it.
        // That closes the window at the end of the suite instead of during static destruction.
        renderer = GlRenderer::Create(settings, openError).release();
    }
    static void TearDownTestSuite() {
        delete renderer;
        renderer = nullptr;
    }
    void SetUp() override {
        if (renderer == nullptr) {
            GTEST_SKIP() << "no window: " << openError;
        }
        // The meshes are uploaded once, by the first test that runs, and shared after that. The
        // sphere is uploaded together with the box, so checking the box covers both.
        if (!box.Valid()) {
            box = renderer->UploadMesh(mesh::Box(glm::vec3(1.0f)));
            sphere = renderer->UploadMesh(mesh::Sphere(0.5f));
        }
    }

    // Goes through a real PNG file, so drawing, reading back, saving and loading are tested
    // together. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value. After a failed load the caller gets an empty image and the test is already marked as
    // failed. A repeated name overwrites the earlier file, which does no harm as the image has
    // been loaded by then.
    ScreenshotImage Shoot(const SceneView& scene, const UiDrawList& ui, const std::string& name) {
        renderer->RenderFrame(scene, ui, CanvasTransform::FitHeight(renderer->DrawableSize()));
        const std::string path = (std::filesystem::path(testing::TempDir()) / (name + ".png")).string();
        EXPECT_EQ(renderer->Screenshot(path), std::nullopt);
        auto image = ScreenshotImage::Load(path);
        EXPECT_TRUE(image.has_value()) << path;
        return image ? *image : ScreenshotImage{};
    }

    // An unlit box on black, so tests can compare exact colours. The shape is applied before the
    // translation, about the box's own centre, so scaling or mirroring does not move it. A
    // position behind the camera, such as z = -50, gives a plain black background for text.
    static SceneView SingleBox(glm::vec3 position, glm::vec4 colour, glm::mat4 shape = glm::mat4(1.0f)) {
        SceneView view;
        view.clearColour = glm::vec3(0.0f);
        Material material;
        material.colour = colour;
        material.unlit = true;
        view.items.push_back({box, glm::translate(glm::mat4(1.0f), position) * shape, material});
        return view;
    }

    static inline GlRenderer* renderer = nullptr;
    static inline std::string openError;
    static inline MeshId box;
    static inline MeshId sphere;
};

TEST_F(RendererScreenshot, ShowsTheLitSceneAndTheLabelWithItsGreenRunAndGlyph) {
    const ImageData checker = Checker();
    SceneView scene;
    scene.camera.position = {0.0f, 2.0f, -6.0f};
    scene.camera.rotation = Euler(12.0f, 0.0f, 0.0f);
    // The colour is (140, 153, 173) in bytes; the last check of this test looks for its red and
    // blue.
    scene.fog = {true, {0.55f, 0.6f, 0.68f}, 8.0f, 40.0f};
    scene.pointLights.push_back({{1.5f, 1.5f, -1.0f}, {1.0f, 0.6f, 0.3f}, 3.0f, 6.0f});
    Material ground;
    ground.colour = {0.45f, 0.5f, 0.4f, 1.0f};
    // The slab is 1 high and centred at -0.5, so its top lies at y = 0, and the crates below,
    // centred at 0.5, stand exactly on it.
    scene.items.push_back(
        {box, glm::scale(glm::translate(glm::mat4(1.0f), {0, -0.5f, 10}), {40, 1, 60}), ground});
    for (int i = 0; i < 4; ++i) {
        Material crate;
        crate.colour = {0.3f + 0.2f * static_cast<float>(i), 0.4f, 0.8f - 0.15f * static_cast<float>(i),
                        1.0f};
        scene.items.push_back({box,
                               glm::translate(glm::mat4(1.0f), {-3.0f + 2.0f * static_cast<float>(i), 0.5f,
                                                                2.0f + 6.0f * static_cast<float>(i)}),
                               crate});
    }
    Material textured;
    textured.texture = &checker;
    textured.uvScale = {2.0f, 2.0f};
    scene.items.push_back(
        {box,
         glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 0.75f, 0.0f}), glm::radians(30.0f), {0, 1, 0}),
         textured});
    Material ball;
    ball.colour = {0.9f, 0.2f, 0.2f, 1.0f};
    scene.items.push_back({sphere, glm::translate(glm::mat4(1.0f), {2.0f, 0.5f, -1.0f}), ball});

    UiDrawList ui;
    const UiRect labelRect{100.0f, 560.0f, 640.0f, 70.0f};
    const UiRect greenRect{100.0f, 640.0f, 400.0f, 50.0f};
    // Added first so that it lies under both texts. It lets 15% of the scene through, which keeps
    // the background well below the brightness that the ink checks count, whatever is drawn behind
    // it.
    ui.Add(UiQuad{{80.0f, 540.0f, 700.0f, 160.0f}, {}, nullptr, {0.05f, 0.05f, 0.1f, 0.85f}});
    ui.Add(UiText{label, 44.0f, {1, 1, 1, 1}, labelRect, HorizontalAlign::Left, VerticalAlign::Middle});
    ui.Add(UiText{"+250 gold", 36.0f, green, greenRect, HorizontalAlign::Left, VerticalAlign::Middle});
    const ScreenshotImage shot = Shoot(scene, ui, "scene");
    // The boxes below reuse the canvas rectangles as pixel positions, which holds only while one
    // canvas unit is one pixel.
    ASSERT_EQ(shot.Width(), 1280);

    const PixelBox all{0, 0, shot.Width() - 1, shot.Height() - 1};
    const int black = shot.Count(all, [](glm::ivec3 c) { return c.r + c.g + c.b < 30; });
    EXPECT_LT(black, shot.Width() * shot.Height() / 10) << "the frame is mostly black";

    const PixelBox labelBox{100, 560, 740, 630};
    // One sample stands for the bare panel. The scene shows through slightly, so pixels can differ
    // from it without any text; the count of bright pixels that follows is the stricter proof of
    // ink.
    const glm::ivec3 corner = shot.At(labelBox.left, labelBox.top);
    EXPECT_GT(shot.Count(labelBox, [&](glm::ivec3 c) { return c != corner; }), 200)
        << "the label drew nothing";
    EXPECT_GT(shot.Count(labelBox, Bright), 300);

    const PixelBox greenBox{100, 640, 500, 690};
    // Ink is any pixel with strong green, so white text would count here too but not as green ink.
    // Comparing the two counts catches a run drawn in the wrong colour, which a plain count of ink
    // would let pass.
    const int ink = shot.Count(greenBox, [](glm::ivec3 c) { return c.g > 120; });
    const int greenInk =
        shot.Count(greenBox, [](glm::ivec3 c) { return c.g > 120 && c.g > c.r + 60 && c.g > c.b + 60; });
    EXPECT_GT(ink, 150);
    EXPECT_GT(greenInk, ink * 9 / 10) << "the run's ink is not green";

    // The columns of "≥", found from the measured widths around it, hold ink.
    const TextMeasurer& text = renderer->Text();
    // The label is left-aligned at x = 100, so a prefix's width added to 100 is the column where
    // the next glyph starts. The size must match the 44 used for drawing.
    const float before = text.Measure("Mission 7 ", 44.0f).x;
    const float through = text.Measure("Mission 7 \xE2\x89\xA5", 44.0f).x;
    // Without a real width for the glyph the box below would be empty or reversed, and its count
    // would say nothing about the drawing.
    ASSERT_GT(through, before + 10.0f);
    // One column is trimmed on either side to keep the neighbouring glyphs' edges out of the
    // count.
    const PixelBox glyphBox{100 + static_cast<int>(before) + 1, 560, 100 + static_cast<int>(through) - 1,
                            630};
    EXPECT_GT(shot.Count(glyphBox, Bright), 60) << "no ink where the glyph stands";

    // Mid-distance crates are lit, far ground fades into the fog colour.
    const glm::ivec3 fogged = shot.At(640, 250);
    EXPECT_NEAR(fogged.r, 140, 25);
    EXPECT_NEAR(fogged.b, 173, 25);
}

TEST_F(RendererScreenshot, TheSkyRisesFromTheHorizonAndFullyFoggedSurfacesMeetIt) {
    SceneView scene;
    scene.camera.position = {0.0f, 1.7f, 0.0f};
    // The sky takes this same colour at the horizon: 0.8 gives 204 and 0.7 gives 179, the values
    // checked below.
    scene.fog = {true, {0.8f, 0.75f, 0.7f}, 10.0f, 40.0f};
    scene.sky = {true, {0.2f, 0.4f, 0.9f}, glm::vec3(0.0f)};
    Material red;
    red.colour = {1, 0, 0, 1};
    red.unlit = true;
    // Level with the eye and 4.5 m away at its near face, short of the fog's start at 10, so the
    // frame's centre must be pure red with no fog mixed in.
    scene.items.push_back({box, glm::translate(glm::mat4(1.0f), {0.0f, 1.7f, 5.0f}), red});
    // Wholly past the fog's end, though its bounds are not: drawn, and the colour of the sky.
    Material wall;
    wall.colour = {0.3f, 0.3f, 0.3f, 1.0f};
    // The front face is at z = 44.5, past the fog's end at 40, but the wall is 60 wide, so a
    // bounding sphere round it reaches well inside the fog. Culling by bounds has to keep it, and
    // the shading alone must bring it to the sky's colour.
    scene.items.push_back(
        {box, glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 5.0f, 45.0f}), {60.0f, 20.0f, 1.0f}), wall});
    const ScreenshotImage shot = Shoot(scene, UiDrawList{}, "sky");

    EXPECT_EQ(shot.At(640, 360), glm::ivec3(255, 0, 0)) << "the sky stays behind what is drawn";
    const glm::ivec3 horizon = shot.At(100, 362);
    EXPECT_NEAR(horizon.r, 204, 4);
    EXPECT_NEAR(horizon.b, 179, 4);
    const glm::ivec3 high = shot.At(100, 5);
    EXPECT_GT(high.b, high.r + 60) << "the sky is not bluer overhead";
    // The wall's top edge stands about 16.5 degrees up, near row 175.
    const glm::ivec3 wallTop = shot.At(100, 180);
    const glm::ivec3 skyAbove = shot.At(100, 170);
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(wallTop[c], skyAbove[c], 4) << "channel " << c;
    }
    // Matches the wall's own dark, neutral colour. The sky cannot match: near the horizon its red
    // is about 204, and overhead its blue is far above its red.
    const auto grey = [](glm::ivec3 p) {
        return p.r < 130 && std::abs(p.r - p.g) < 10 && std::abs(p.g - p.b) < 10;
    };
    EXPECT_EQ(shot.Count({0, 0, 1279, 719}, grey), 0) << "nothing of the grey wall may show";

    // The sun 25 degrees to the left and 12 up glows near (349, 214); the mirrored point does not.
    scene.items.resize(1);
    // Only the red box is left, so nothing but sky lies at the two points compared below.
    scene.sky.sunGlow = {1.0f, 0.85f, 0.6f};
    const float up = glm::radians(12.0f), left = glm::radians(25.0f);
    // The direction is the way the light travels, so the vector towards the sun is negated. The
    // point mirrored about column 640 is 640 + (640 - 349) = 931, at the same height and so with
    // the same sky colour but for the glow.
    scene.sun.direction =
        -glm::vec3(-std::sin(left) * std::cos(up), std::sin(up), std::cos(left) * std::cos(up));
    const ScreenshotImage glow = Shoot(scene, UiDrawList{}, "sun");
    EXPECT_GT(glow.At(349, 214).r, 240);
    EXPECT_GT(glow.At(349, 214).b, glow.At(931, 214).b + 20);
}

TEST_F(RendererScreenshot, ALargeGroundCutIntoClustersDrawsWithoutHolesAndCullsWhatIsOutOfView) {
    SceneView scene;
    scene.clearColour = {1.0f, 0.0f, 0.0f};
    scene.camera.position = {0.0f, 20.0f, 0.0f};
    // Pitched 60 degrees down with a 60 degree view, even the top edge of the frame looks 30
    // degrees below the horizon. Its corners meet the ground about 50 m away, well inside the
    // slab's 100 m half-width, so the whole frame must be ground and a single red pixel is a hole.
    scene.camera.rotation = Euler(60.0f, 15.0f, 0.0f);
    const MeshId ground = renderer->UploadMesh(mesh::Box({200.0f, 1.0f, 200.0f}));
    Material green;
    green.colour = {0, 1, 0, 1};
    green.unlit = true;
    scene.items.push_back({ground, glm::translate(glm::mat4(1.0f), {0.0f, -0.5f, 0.0f}), green});
    const ScreenshotImage shot = Shoot(scene, UiDrawList{}, "ground");
    renderer->ReleaseMesh(ground);

    EXPECT_EQ(shot.Count({0, 0, 1279, 719}, [](glm::ivec3 p) { return p != glm::ivec3(0, 255, 0); }), 0)
        << "the clear colour shows through the ground";
    const FrameStats& stats = renderer->LastFrameStats();
    // Only one item was submitted, so more than one draw call can come only from the mesh being
    // split. The pieces left out are counted as culled items.
    EXPECT_GT(stats.sceneDrawCalls, 1u);
    EXPECT_GT(stats.sceneItemsCulled, stats.sceneDrawCalls) << "most of the ground lies out of view";
}

// Of four boxes only the first can show, and each of the others fails for a different reason. The
// pictures are not examined: the counts belong to the latest frame, so they are read before the
// next Shoot.
TEST_F(RendererScreenshot, WhatCouldNotShowIsNotDrawn) {
    SceneView scene;
    scene.fog = {true, {0.5f, 0.5f, 0.5f}, 10.0f, 40.0f};
    Material grey;
    grey.colour = {0.5f, 0.5f, 0.5f, 1.0f};
    const auto at = [](glm::vec3 p, float size) {
        return glm::scale(glm::translate(glm::mat4(1.0f), p), glm::vec3(size));
    };
    scene.items.push_back({box, at({0.0f, 0.0f, 5.0f}, 1.0f), grey});
    scene.items.push_back({box, at({0.0f, 0.0f, 60.0f}, 1.0f), grey});   // past the fog's end
    scene.items.push_back({box, at({1.0f, 0.0f, 30.0f}, 0.005f), grey}); // a tenth of a pixel
    scene.items.push_back({box, at({0.0f, 0.0f, -5.0f}, 1.0f), grey});   // behind the camera
    Shoot(scene, UiDrawList{}, "culled");
    EXPECT_EQ(renderer->LastFrameStats().sceneDrawCalls, 1u);
    EXPECT_EQ(renderer->LastFrameStats().sceneItemsCulled, 3u);

    scene.camera.verticalFovDegrees = 1.0f; // zoomed in on it, the small box spans pixels
    // Turns by atan(1 / 30), about 1.9 degrees, to face the small box, which now spans about 7
    // pixels. The line of sight passes the near box at x = 0.17, inside its half-width of 0.5, so
    // that one is still drawn and the total is two.
    scene.camera.rotation = Euler(0.0f, glm::degrees(std::atan2(1.0f, 30.0f)), 0.0f);
    Shoot(scene, UiDrawList{}, "zoomed");
    EXPECT_EQ(renderer->LastFrameStats().sceneDrawCalls, 2u);
    EXPECT_EQ(renderer->LastFrameStats().sceneItemsCulled, 2u);
}

TEST_F(RendererScreenshot, GroundOcclusionDarkensTheFootOfAWallOnly) {
    SceneView scene;
    scene.camera.position = {0.0f, 1.5f, 0.0f};
    scene.sun.direction = {0.0f, -1.0f, 0.0f}; // the face is lit by the ambient light alone
    Material wall;
    wall.colour = {0.7f, 0.7f, 0.7f, 1.0f};
    // The wall stands from y = 0 to 3 with its face at z = 4.75. Row 544 is 184 rows below eye
    // level, which at that distance is 1.4 m down from 1.5, hence the 0.1 m named below.
    scene.items.push_back(
        {box, glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 1.5f, 5.0f}), {4.0f, 3.0f, 0.5f}), wall});
    const ScreenshotImage open = Shoot(scene, UiDrawList{}, "open");
    // Nothing else changes between the two shots, so a difference in a pixel comes from this
    // setting alone.
    scene.groundOcclusion = {true, 0.0f, 0.9f, 0.45f};
    const ScreenshotImage occluded = Shoot(scene, UiDrawList{}, "occluded");

    const auto sum = [](glm::ivec3 c) { return c.r + c.g + c.b; };
    // Rows about 0.1 m and 2 m above the ground on the wall's face.
    EXPECT_LT(sum(occluded.At(640, 544)), sum(open.At(640, 544)) * 8 / 10);
    // Exact equality is right here: high on the wall the effect must be absent, not merely faint.
    EXPECT_EQ(occluded.At(640, 294), open.At(640, 294));
}

TEST_F(RendererScreenshot, EachBoxShowsEveryLightThatReachesIt) {
    // Three boxes meet three, one and no lights, so each is drawn by a different lit program.
    Material white;
    white.colour = {0.8f, 0.8f, 0.8f, 1.0f};
    SceneView scene;
    // With the sun off, boxes differ only by their point lights. The middle one still gets the
    // ambient light, so it is compared as a baseline and not expected to be black.
    scene.sun.intensity = 0.0f;
    const glm::vec3 left{-2.5f, 0.0f, 8.0f}, middle{0.0f, 0.0f, 8.0f}, right{2.5f, 0.0f, 8.0f};
    for (const glm::vec3& at : {left, middle, right}) {
        scene.items.push_back({box, glm::translate(glm::mat4(1.0f), at), white});
    }
    // One primary for each light, so a light that is dropped leaves its own channel dark and the
    // failure names it.
    const glm::vec3 primaries[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        // The lights hang 0.7 m in front of the left box's face. The nearest to the middle box is
        // at x = -2.2, 1.7 m from that box's edge at -0.5 and so beyond the 1.5 m range.
        scene.pointLights.push_back(
            {left + glm::vec3(0.3f * float(i - 1), 0.2f, -1.2f), primaries[i], 2.0f, 1.5f});
    }
    scene.pointLights.push_back({right + glm::vec3(0.0f, 0.2f, -1.2f), glm::vec3(1.0f), 2.0f, 1.5f});
    const ScreenshotImage shot = Shoot(scene, UiDrawList{}, "lights");

    // Face centres: the boxes stand 2.5 m apart at 7.5 m, about 208 pixels apart on screen.
    const glm::ivec3 lit3 = shot.At(640 - 208, 360), unlit = shot.At(640, 360),
                     lit1 = shot.At(640 + 208, 360);
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(lit3[c], unlit[c] + 40) << "a light of the left box is missing, channel " << c;
    }
    EXPECT_GT(lit1.r, unlit.r + 40);
    EXPECT_NEAR(lit1.r, lit1.b, 3) << "the right box takes a coloured light that does not reach it";
    EXPECT_LT(unlit.r + unlit.g + unlit.b, 3 * 90) << "the middle box is lit by lights out of its reach";
}

TEST_F(RendererScreenshot, TheViewModelIsDrawnOverAWallInFrontOfItWithItsOwnFieldOfView) {
    // A grey wall 0.15 m from the eye and, behind it in the world, a red block where a weapon is held.
    SceneView scene =
        SingleBox({0.0f, 0.0f, 0.2f}, {0.5f, 0.5f, 0.5f, 1.0f}, glm::scale(glm::mat4(1.0f), {4, 4, 0.1f}));
    // Must be nearer than the wall's face at 0.15, or the wall would be clipped away and there
    // would be nothing for the block to show through.
    scene.camera.nearPlane = 0.05f;
    scene.camera.verticalFovDegrees = 12.0f; // zoomed: the world's view narrows, the weapon's does not
    Material red;
    red.colour = {1.0f, 0.0f, 0.0f, 1.0f};
    red.unlit = true;
    scene.viewModel.verticalFovDegrees = 54.0f;
    // If the block took the world's 12 degrees, its centre would land about 1140 pixels right of
    // the middle, off the frame, and the lower bound on red pixels would fail. If it were
    // depth-tested against the world, the wall would hide it.
    scene.viewModel.items.push_back(
        {box, glm::scale(glm::translate(glm::mat4(1.0f), {0.1f, -0.07f, 0.3f}), glm::vec3(0.05f)), red});
    const ScreenshotImage shot = Shoot(scene, UiDrawList{}, "view-model");
    const auto isRed = [](glm::ivec3 p) { return p.r > 200 && p.g < 40 && p.b < 40; };
    // At 54 degrees the block spans about 0.05 / (0.3 * 2 * tan 27) of the height: some 110 pixels.
    const int redPixels = shot.Count({640, 360, 1279, 719}, isRed);
    EXPECT_GT(redPixels, 80 * 80);
    EXPECT_LT(redPixels, 150 * 150);
    EXPECT_EQ(shot.Count({0, 0, 639, 719}, isRed), 0);
    EXPECT_EQ(shot.At(100, 100), shot.At(300, 300)) << "the wall fills the rest";
}

TEST_F(RendererScreenshot, TheGreaterOrEqualGlyphIsNotTheMissingGlyphBox) {
    // Returns which of the 160 x 160 pixels from (100, 100) are bright. The text's rectangle has
    // no size, so the text is simply laid out from that corner. A font without the glyph would
    // draw the same substitute for both strings, and the masks would not differ.
    const auto inkOf = [&](const std::string& s) {
        UiDrawList ui;
        ui.Add(UiText{s, 120.0f, {1, 1, 1, 1}, {100, 100, 0, 0}});
        const ScreenshotImage shot = Shoot(SingleBox({0, 0, -50}, glm::vec4(1.0f)), ui, "glyph");
        std::vector<bool> mask;
        for (int y = 100; y < 260; ++y) {
            for (int x = 100; x < 260; ++x) {
                mask.push_back(Bright(shot.At(x, y)));
            }
        }
        return mask;
    };
    const std::vector<bool> glyph = inkOf("\xE2\x89\xA5");
    const std::vector<bool> missing = inkOf("\xEE\x80\x80"); // U+E000, which the font leaves undefined
    int differing = 0;
    for (size_t i = 0; i < glyph.size(); ++i) {
        differing += glyph[i] != missing[i] ? 1 : 0;
    }
    EXPECT_GT(differing, 500);
}

TEST_F(RendererScreenshot, CameraRotationFollowsTheWorldConvention) {
    struct Case {
        const char* name;
        glm::vec3 pitchYawRoll;
        glm::vec3 boxAt;
    };
    const float d = 5.0f;
    // Keeps the tilted positions 5 m from the eye: 3.54 down and 3.54 forward.
    const float s = d * 0.70710678f;
    const Case cases[] = {
        {"no rotation looks along +z", {0, 0, 0}, {0, 0, d}},
        {"positive yaw turns toward +x", {0, 90, 0}, {d, 0, 0}},
        {"negative yaw turns toward -x", {0, -90, 0}, {-d, 0, 0}},
        {"positive pitch looks down", {45, 0, 0}, {0, -s, s}},
        {"yaw applies after pitch", {45, 90, 0}, {s, -s, 0}},
        {"roll keeps the view axis", {0, 0, 60}, {0, 0, d}},
    };
    // The near face reaches only about 6 degrees either side of the axis, while the turns are 45
    // degrees or more, so a wrong sign or order of rotations leaves the centre black.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneView view = SingleBox(c.boxAt, {1, 0, 0, 1});
        view.camera.rotation = Euler(c.pitchYawRoll.x, c.pitchYawRoll.y, c.pitchYawRoll.z);
        const ScreenshotImage shot = Shoot(view, UiDrawList{}, "convention");
        EXPECT_EQ(shot.At(640, 360), glm::ivec3(255, 0, 0));
    }
    // Screen right is +x and up is +y with no rotation.
    const ScreenshotImage right = Shoot(SingleBox({2, 0, d}, {1, 0, 0, 1}), UiDrawList{}, "right");
    // The box's near edge is 1.5 m off the axis, so the centre must be empty before the side it
    // lies on is judged.
    EXPECT_EQ(right.At(640, 360), glm::ivec3(0, 0, 0));
    const auto redBounds = right.Bounds([](glm::ivec3 c) { return c.r > 200; });
    ASSERT_TRUE(redBounds.has_value());
    EXPECT_GT(redBounds->left, 640);
    const ScreenshotImage up = Shoot(SingleBox({0, 2, d}, {1, 0, 0, 1}), UiDrawList{}, "up");
    const auto upBounds = up.Bounds([](glm::ivec3 c) { return c.r > 200; });
    ASSERT_TRUE(upBounds.has_value());
    // Rows count downwards, so a box above the middle has even its bottom row below 360 in number.
    EXPECT_LT(upBounds->bottom, 360);
}

TEST_F(RendererScreenshot, MirroredModelsStillShowTheirOutsideFaces) {
    // Flipping one axis or three reverses the winding of the triangles, while flipping two is only
    // a rotation, so both kinds are covered.
    const glm::mat4 mirrors[] = {glm::scale(glm::mat4(1.0f), {-1, 1, 1}),
                                 glm::scale(glm::mat4(1.0f), {1, -1, -1}),
                                 glm::scale(glm::mat4(1.0f), {-1, -1, -1})};
    for (const glm::mat4& mirror : mirrors) {
        const ScreenshotImage shot =
            Shoot(SingleBox({0, 0, 5}, {0, 1, 0, 1}, mirror), UiDrawList{}, "mirror");
        EXPECT_EQ(shot.At(640, 360), glm::ivec3(0, 255, 0));
    }
}

TEST_F(RendererScreenshot, ConsecutiveQuadsWithOneTextureShareADrawCall) {
    const ImageData checker = Checker();
    UiDrawList solidsAndText;
    // Quads and texts alternate on purpose: they can share one call only if plain quads and glyphs
    // are drawn from the same texture.
    for (int i = 0; i < 20; ++i) {
        solidsAndText.Add(UiQuad{{10.0f * static_cast<float>(i), 10, 8, 8}});
        solidsAndText.Add(UiText{"score " + std::to_string(i),
                                 20.0f,
                                 {1, 1, 1, 1},
                                 {10, 40.0f + 20.0f * static_cast<float>(i), 0, 0}});
    }
    renderer->RenderFrame(SceneView{}, solidsAndText, CanvasTransform{});
    EXPECT_EQ(renderer->LastFrameStats().uiDrawCalls, 1u);

    // The textures run none, checker, checker, none. Only neighbours are merged, as joining the
    // first and last would change the painting order, so there are three calls for four quads.
    UiDrawList interleaved;
    interleaved.Add(UiQuad{{0, 0, 50, 50}});
    interleaved.Add(UiQuad{{60, 0, 50, 50}, {}, &checker});
    interleaved.Add(UiQuad{{120, 0, 50, 50}, {}, &checker});
    interleaved.Add(UiQuad{{180, 0, 50, 50}});
    renderer->RenderFrame(SceneView{}, interleaved, CanvasTransform{});
    EXPECT_EQ(renderer->LastFrameStats().uiDrawCalls, 3u);
    EXPECT_EQ(renderer->LastFrameStats().uiQuads, 4u);
}

TEST_F(RendererScreenshot, AlignedTextInkStaysInsideItsMeasuredBox) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
    };
    const Case cases[] = {{HorizontalAlign::Left, VerticalAlign::Top},
                          {HorizontalAlign::Centre, VerticalAlign::Middle},
                          {HorizontalAlign::Right, VerticalAlign::Bottom}};
    const UiRect rect{200, 200, 800, 300};
    const std::string sample = "Headshots: 12\nTime 0:42";
    const glm::vec2 measured = renderer->Text().Measure(sample, 40.0f);
    for (const Case& c : cases) {
        UiDrawList ui;
        ui.Add(UiText{sample, 40.0f, {1, 1, 1, 1}, rect, c.horizontal, c.vertical});
        const ScreenshotImage shot = Shoot(SingleBox({0, 0, -50}, glm::vec4(1.0f)), ui, "aligned");
        const auto ink = shot.Bounds([](glm::ivec3 p) { return p.r > 60; });
        ASSERT_TRUE(ink.has_value());
        // The share of the free room that goes to the left of the text, or above it for fy. For a
        // text measured 300 wide in this 800 wide rectangle, the left edge falls at 200, 450 or
        // 700.
        const float fx = c.horizontal == HorizontalAlign::Left     ? 0.0f
                         : c.horizontal == HorizontalAlign::Centre ? 0.5f
                                                                   : 1.0f;
        const float fy = c.vertical == VerticalAlign::Top      ? 0.0f
                         : c.vertical == VerticalAlign::Middle ? 0.5f
                                                               : 1.0f;
        const float left = rect.x + (rect.width - measured.x) * fx;
        const float top = rect.y + (rect.height - measured.y) * fy;
        EXPECT_GE(ink->left, left - 2);
        EXPECT_LE(ink->right, left + measured.x + 2);
        EXPECT_GE(ink->top, top - 1);
        EXPECT_LE(ink->bottom, top + measured.y + 1);
        // The four checks above would also pass if the measured box were far too large; this one
        // bounds it from the other side.
        EXPECT_GT(ink->right - ink->left, measured.x * 0.9f) << "the widest line spans the measured width";
    }
}

// Pixels of one row between the two flat levels of an edge: 0 for a hard step, more for a blur.
int RampPixels(const ScreenshotImage& shot, int row, int left, int right) {
    int ramp = 0;
    for (int x = left; x <= right; ++x) {
        const int g = shot.At(x, row).g;
        // Both limits are exclusive and keep clear of pure black and white, so levels of 0, 64,
        // 191, 255 across an edge count as two.
        ramp += g > 30 && g < 225 ? 1 : 0;
    }
    return ramp;
}

TEST_F(RendererScreenshot, ALowerRenderScaleSoftensTheWorldButLeavesTheHudSharp) {
    // The destructor runs even when an ASSERT leaves the test early, so the shared renderer does
    // not stay at half scale for the tests that follow.
    struct Restore {
        ~Restore() { renderer->SetRenderScale(1.0f); }
    } restore;
    // A white box in the world, white HUD text and a white HUD bar on black, apart on screen.
    const SceneView world = SingleBox({0, 0, 5}, glm::vec4(1.0f));
    UiDrawList hud;
    hud.Add(UiQuad{{101.0f, 101.0f, 301.0f, 41.0f}});
    hud.Add(UiText{"0:42  Ammo 30/90", 40.0f, {1, 1, 1, 1}, {100.0f, 560.0f, 600.0f, 60.0f}});
    // Ends at column 470, well left of the world's box, which starts near 571, so the softened
    // edge cannot enter the pixel comparison of the HUD.
    const PixelBox hudBox{90, 90, 470, 630};
    // Rows through the box's middle and the bar's; the box's left edge lies left of the middle.
    const int boxRow = 360;
    const int barRow = 120;

    const ScreenshotImage sharp = Shoot(world, hud, "scale-full");
    renderer->SetRenderScale(0.5f);
    EXPECT_EQ(renderer->SceneSize({1280, 720}), glm::ivec2(640, 360));
    const ScreenshotImage scaled = Shoot(world, hud, "scale-half");
    ASSERT_EQ(scaled.Width(), 1280);
    ASSERT_EQ(scaled.Height(), 720);

    EXPECT_EQ(RampPixels(sharp, boxRow, 400, 640), 0) << "the full-size world has a hard edge";
    EXPECT_GE(RampPixels(scaled, boxRow, 400, 640), 2) << "the half-size world is stretched smoothly";
    // The world is stretched over the whole frame: the box stands where it stood.
    const auto lit = [](glm::ivec3 p) { return p.g > 128; };
    // Starts right of the bar, which ends at 402, and stops above the text at row 560, so the
    // bounds found in it belong to the world's box alone.
    const PixelBox worldArea{480, 200, 880, 520};
    const auto sharpBox = sharp.Bounds(worldArea, lit);
    const auto scaledBox = scaled.Bounds(worldArea, lit);
    ASSERT_TRUE(sharpBox && scaledBox);
    EXPECT_NEAR(scaledBox->left, sharpBox->left, 2);
    EXPECT_NEAR(scaledBox->right, sharpBox->right, 2);
    EXPECT_NEAR(scaledBox->top, sharpBox->top, 2);
    EXPECT_NEAR(scaledBox->bottom, sharpBox->bottom, 2);
    // The HUD is drawn at the window's resolution either way: the same pixels, hard edges.
    EXPECT_EQ(RampPixels(scaled, barRow, 90, 420), 0);
    int differing = 0;
    for (int y = hudBox.top; y <= hudBox.bottom; ++y) {
        for (int x = hudBox.left; x <= hudBox.right; ++x) {
            differing += sharp.At(x, y) != scaled.At(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "the HUD changed with the render scale";
    // Two frames without a HUD would also be identical. The bar alone covers about 301 x 41 =
    // 12,300 pixels, enough to pass this.
    EXPECT_GT(scaled.Count(hudBox, lit), 10000) << "no HUD drawn";
}

TEST_F(RendererScreenshot, AScreenshotHoldsTheFrameDrawnLastThoughItIsPresentedOnlyWithTheNext) {
    // Each frame is presented when the next begins: a screenshot must still show the newest one,
    // not the one the window shows, and the same frame however often it is taken.
    const glm::vec3 colours[] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    // Each colour differs from the one before, so a stale frame shows up as the previous colour.
    for (const glm::vec3& colour : colours) {
        SceneView view;
        view.clearColour = colour;
        const ScreenshotImage first = Shoot(view, UiDrawList{}, "newest-frame");
        const std::string path =
            (std::filesystem::path(testing::TempDir()) / "newest-frame-again.png").string();
        // No frame is drawn between the two screenshots, so taking the first must leave the frame
        // intact for the second.
        ASSERT_EQ(renderer->Screenshot(path), std::nullopt);
        const auto again = ScreenshotImage::Load(path);
        ASSERT_TRUE(again.has_value());
        // The channels are exactly 0 or 1, so the conversion to bytes involves no rounding and the
        // comparison can be exact.
        const glm::ivec3 expected(colour * 255.0f);
        const PixelBox all{0, 0, first.Width() - 1, first.Height() - 1};
        const auto exact = [&](glm::ivec3 p) { return p == expected; };
        EXPECT_EQ(first.Count(all, exact), first.Width() * first.Height());
        EXPECT_EQ(again->Count(all, exact), first.Width() * first.Height());
    }
}

TEST_F(RendererScreenshot, ScreenshotsFailWithAReasonForAnUnwritablePath) {
    // Gives the screenshot a frame to save, so that the folder is the only cause of failure.
    renderer->RenderFrame(SceneView{}, UiDrawList{}, CanvasTransform{});
    const auto error = renderer->Screenshot("/nonexistent-folder/shot.png");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("/nonexistent-folder/shot.png"), std::string::npos);
}

// Stands outside the fixture because it needs a context of its own; the fixture's mesh ids belong
// to another renderer, so the box is uploaded again here.
TEST(RendererOnEs, TheSameShadersBuildAndDrawOnAnEs30Context) {
    RendererSettings settings;
    settings.window.api = GlApi::Es30;
    settings.window.hidden = true;
    settings.window.vsync = false;
    std::string error;
    auto renderer = GlRenderer::Create(settings, error);
    // Only a machine without video is skipped. Other errors, such as a shader that does not build,
    // fall through to the ASSERT and fail with their text.
    if (!renderer && error.find("cannot start video") != std::string::npos) {
        GTEST_SKIP() << error;
    }
    ASSERT_NE(renderer, nullptr) << error;
    SceneView view;
    Material material;
    material.colour = {0, 0, 1, 1};
    material.unlit = true;
    view.items.push_back({renderer->UploadMesh(mesh::Box(glm::vec3(1.0f))),
                          glm::translate(glm::mat4(1.0f), {0, 0, 4}), material});
    UiDrawList ui;
    ui.Add(UiText{label, 30.0f, green, {10, 10, 0, 0}});
    renderer->RenderFrame(view, ui, CanvasTransform{});
    const std::string path = (std::filesystem::path(testing::TempDir()) / "es.png").string();
    ASSERT_EQ(renderer->Screenshot(path), std::nullopt);
    const auto shot = ScreenshotImage::Load(path);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->At(shot->Width() / 2, shot->Height() / 2), glm::ivec3(0, 0, 255));
    EXPECT_GT(shot->Count({0, 0, 400, 60}, [](glm::ivec3 c) { return c.g > 150; }), 100);
}

} // namespace
} // namespace s30
