/*
 * Exercises rendering without a window: mesh handles are followed from upload to release, a
 * malformed mesh must throw, and a frame is only counted. The two table tests below need no
 * renderer. They pin down the arithmetic for text size and for fitting the canvas to a window.
 */
#include "platform/render/NullRenderer.h"
#include "platform/render/MeshBuilders.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace s30 {
namespace {

TEST(NullRenderer, HandsOutDistinctMeshHandlesThatReleaseOnce) {
    NullRenderer renderer;
    const MeshId first = renderer.UploadMesh(mesh::Box(glm::vec3(1.0f)));
    const MeshId second = renderer.UploadMesh(mesh::Sphere(1.0f));
    EXPECT_TRUE(first.Valid());
    EXPECT_NE(first, second);
    renderer.ReleaseMesh(first);
    renderer.ReleaseMesh(first);
    // A second release and a default, invalid handle must both be harmless.
    renderer.ReleaseMesh(MeshId{});
    EXPECT_FALSE(renderer.Holds(first));
    EXPECT_TRUE(renderer.Holds(second));
    // A released handle is not handed out again, so a stale copy of it cannot come to mean another
    // mesh.
    EXPECT_NE(renderer.UploadMesh(mesh::Box(glm::vec3(1.0f))), first);
}

TEST(NullRenderer, RefusesAMalformedMeshLikeTheWindowedRenderer) {
    NullRenderer renderer;
    MeshData broken = mesh::Box(glm::vec3(1.0f));
    // Index 1000 lies far past the box's vertices.
    broken.indices.back() = 1000;
    EXPECT_THROW(renderer.UploadMesh(broken), std::invalid_argument);
}

TEST(NullRenderer, ReportsTheVirtualScreenAndCannotTakeScreenshots) {
    NullRenderer renderer;
    renderer.RenderFrame(SceneView{}, UiDrawList{}, CanvasTransform{});
    EXPECT_EQ(renderer.FramesRendered(), 1u);
    EXPECT_EQ(renderer.DrawableSize(), glm::ivec2(1280, 720));
    EXPECT_TRUE(renderer.Screenshot("/tmp/never.png").has_value());
}

TEST(ApproximateTextMeasurer, MeasuresTheWidestLineAndEveryLine) {
    ApproximateTextMeasurer measurer;
    struct Case {
        const char* text;
        glm::vec2 expected;
    };
    // Width is 0.55 of the size per character of the longest line. The trailing newline opens a
    // third, empty line, so the last case is 6 * 11 = 66 wide and 3 * 24 = 72 high.
    const Case cases[] = {
        {"", {0.0f, 0.0f}},
        {"abcd", {4 * 0.55f * 20, 1.2f * 20}},
        {"\xE2\x89\xA5 3", {3 * 0.55f * 20, 1.2f * 20}}, // "≥ 3" is three characters, not five bytes
        {"ab\nabcdef\n", {6 * 0.55f * 20, 3 * 1.2f * 20}},
    };
    for (const Case& c : cases) {
        const glm::vec2 size = measurer.Measure(c.text, 20.0f);
        EXPECT_NEAR(size.x, c.expected.x, 1e-4f) << c.text;
        EXPECT_NEAR(size.y, c.expected.y, 1e-4f) << c.text;
    }
}

TEST(CanvasTransform, FitsTheReferenceHeightAndExtendsTheSides) {
    struct Case {
        glm::ivec2 window;
        float scale;
        float canvasWidth;
    };
    // Scale is window height over 720: 1080 gives 1.5, and 2400 / 1.5 = 1600.
    const Case cases[] = {
        {{1280, 720}, 1.0f, 1280.0f}, {{2400, 1080}, 1.5f, 1600.0f}, {{1024, 768}, 768.0f / 720.0f, 960.0f}};
    for (const Case& c : cases) {
        const CanvasTransform t = CanvasTransform::FitHeight(c.window);
        EXPECT_FLOAT_EQ(t.scale, c.scale);
        EXPECT_FLOAT_EQ(static_cast<float>(c.window.x) / t.scale, c.canvasWidth);
    }
}

} // namespace
} // namespace s30
