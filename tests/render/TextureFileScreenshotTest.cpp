// A sprite whose pixels are not held is decoded from its file when its texture is made: it looks
// exactly like the decoded sprite, and one whose file is gone is drawn untextured with one message.
#include "ScreenshotImage.h"

#include "platform/assets/ImageFile.h"
#include "platform/render/GlRenderer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace s30 {
namespace {

TEST(TextureFromFile, LooksLikeTheDecodedSpriteAndAMissingFileDrawsUntextured) {
    RendererSettings settings;
    settings.window.vsync = false;
    std::string error;
    auto renderer = GlRenderer::Create(settings, error);
    // Without a window there is nothing to draw into, so the test skips instead of failing.
    if (!renderer) {
        GTEST_SKIP() << "no window: " << error;
    }
    const std::filesystem::path file = std::filesystem::path(S30_ASSET_ROOT) / "Graphics/GamePlay/Tick.png";
    DecodedImage pixels = DecodeImageFile(file);
    ASSERT_FALSE(pixels.rgba.empty()) << pixels.error;
    // Gives each sprite the real picture's size but no pixels, so the three differ only in where
    // their pixels come from: memory, a file, or a path that does not exist.
    const auto sprite = [&](const char* path) {
        ImageData image;
        image.name = image.path = path;
        image.width = pixels.width;
        image.height = pixels.height;
        return image;
    };
    ImageData decoded = sprite("Tests/Decoded");
    decoded.rgba = pixels.rgba;
    ImageData fromFile = sprite("Tests/FromFile");
    fromFile.file = file;
    ImageData gone = sprite("Tests/Gone");
    gone.file = "/nonexistent/Gone.png";

    constexpr float kSide = 96.0f;
    constexpr UiRect kWhole{0, 0, 1, 1};
    UiDrawList ui;
    // The 96-pixel quads start at x 0, 200 and 400, so they never overlap and the background shows
    // between them.
    ui.Add(UiQuad{{0, 0, kSide, kSide}, kWhole, &decoded});
    ui.Add(UiQuad{{200, 0, kSide, kSide}, kWhole, &fromFile});
    ui.Add(UiQuad{{400, 0, kSide, kSide}, kWhole, &gone});
    testing::internal::CaptureStderr();
    // Two frames are drawn under the capture so that a message repeated on each draw would show up
    // as a second line below.
    renderer->RenderFrame(SceneView{}, ui, CanvasTransform{});
    renderer->RenderFrame(SceneView{}, ui, CanvasTransform{});
    const std::string messages = testing::internal::GetCapturedStderr();
    const std::string path = (std::filesystem::path(testing::TempDir()) / "texture-from-file.png").string();
    // An empty optional means the screenshot was written.
    ASSERT_EQ(renderer->Screenshot(path), std::nullopt);
    const auto shot = ScreenshotImage::Load(path);
    ASSERT_TRUE(shot.has_value());

    const int side = int(kSide);
    int inked = 0;
    int differing = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Pixel (300, 300) lies below the quads and between the second and third, so it holds
            // the plain background.
            inked += shot->At(x, y) != shot->At(300, 300) ? 1 : 0;
            differing += shot->At(x, y) != shot->At(200 + x, y) ? 1 : 0;
        }
    }
    // Over a tenth of the 9216 pixels, more than 921, must stand out from the background;
    // otherwise two blank quads would match each other and pass the next check.
    EXPECT_GT(inked, side * side / 10);
    EXPECT_EQ(differing, 0);
    // Untextured: the quad's own colour, white, all over.
    EXPECT_EQ(
        shot->Count({400, 0, 400 + side - 1, side - 1}, [](glm::ivec3 c) { return c == glm::ivec3(255); }),
        side * side);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), '\n'), 1) << messages;
    EXPECT_NE(messages.find("Tests/Gone"), std::string::npos) << messages;
}

} // namespace
} // namespace s30
