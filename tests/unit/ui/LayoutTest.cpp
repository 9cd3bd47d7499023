// Anchored layout and the canvas fitted to the screen's height.
#include "UiTestScene.h"
#include "platform/ui/Image.h"

namespace s30::test {

// Compares the fields one by one with a small tolerance, since the rectangles come out of float
// division; the label tells which case failed.
void ExpectRect(const UiRect& r, const UiRect& e, const char* what) {
    EXPECT_NEAR(r.x, e.x, 1e-3f) << what;
    EXPECT_NEAR(r.y, e.y, 1e-3f) << what;
    EXPECT_NEAR(r.width, e.width, 1e-3f) << what;
    EXPECT_NEAR(r.height, e.height, 1e-3f) << what;
}

TEST(CanvasFitTest, TheCanvasIs720TallAndAsWideAsTheScreensAspect) {
    struct Case {
        const char* what;
        glm::vec2 screen;
        float width;
        float scale;
    };
    // Scale is screen height over 720 and width is screen width over scale: 2400 / 1.5 = 1600. A
    // screen of zero size falls back to 1280 at scale 1, which avoids dividing by zero.
    const Case cases[] = {
        {"16:9", {1920, 1080}, 1280.0f, 1.5f},
        {"20:9", {2400, 1080}, 1600.0f, 1.5f},
        {"4:3", {1024, 768}, 960.0f, 768.0f / 720.0f},
        {"no screen", {0, 0}, 1280.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.Fit(c.screen);
        EXPECT_NEAR(canvas.size().x, c.width, 1e-3f) << c.what;
        EXPECT_FLOAT_EQ(canvas.size().y, 720.0f) << c.what;
        EXPECT_NEAR(canvas.screenScale(), c.scale, 1e-5f) << c.what;
    }
}

TEST(CanvasFitTest, SafeInsetsAndTheBannerStripShrinkTheContentArea) {
    Canvas canvas;
    // The insets are in screen pixels and become 100 at the left and right and 20 at the top. That
    // leaves 720 - 20 = 700 in height, and the 90 high banner takes its share from the top:
    // content starts at 110 and is 610 tall.
    canvas.Fit({2400, 1080}, {150, 30, 150, 0}); // 1.5 screen pixels a canvas pixel
    ExpectRect(canvas.SafeRect(), {100, 20, 1400, 700}, "safe");
    ExpectRect(canvas.BannerRect(), {100, 20, 1400, 90}, "banner");
    ExpectRect(canvas.ContentRect(), {100, 110, 1400, 610}, "content");
    // Insets far larger than the screen must not produce a negative width or height.
    canvas.Fit({100, 100}, {1000, 1000, 1000, 1000});
    EXPECT_GE(canvas.ContentRect().width, 0.0f);
    EXPECT_GE(canvas.ContentRect().height, 0.0f);
}

class LayoutTest : public UiTestScene {};

TEST_F(LayoutTest, AnchorsPivotsAndScalesPlaceRectsInCanvasPixels) {
    GameObject* panel = nullptr;
    GameObject* child = nullptr;
    Load([&](GameObject& c) {
        panel = &c.AddChild("Panel");
        panel->AddComponent<RectTransform>().Stretch();
        child = &panel->AddChild("Child");
        child->AddComponent<RectTransform>();
    });
    // The reference is kept across the cases. Rect() reflects the fields as they are when it is
    // called, so changing them needs no rebuild.
    auto& rect = *child->GetComponent<RectTransform>();
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        glm::vec2 scale;
        UiRect expected;
    };
    // On the 1280 x 720 canvas, centred gives 640 - 50 = 590 and 360 - 25 = 335. With stretched
    // anchors sizeDelta is added to the parent's size, so -40 makes 1240 and leaves 20 on each
    // side. Doubling about the centre moves the corner to 640 - 100 = 540. A scale of -0.5 runs 50
    // px to the left of x = 100, and the rectangle still comes back with a positive width.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1}, {590, 335, 100, 50}},
        {"top-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}, {1, 1}, {1170, 10, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         {1, 1},
         {20, 10, 1240, 700}},
        {"scaled about the pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {2, 2},
         {540, 310, 200, 100}},
        {"mirrored by a negative scale",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 100},
         {100, 50},
         {-0.5f, 1},
         {50, 100, 50, 50}},
    };
    for (const Case& c : cases) {
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.size;
        child->transform.localScale = {c.scale, 1.0f};
        ExpectRect(rect.Rect(), c.expected, c.what);
    }
}

TEST_F(LayoutTest, PanelsKeepClearOfTheBannerWhileFullScreenObjectsCoverIt) {
    GameObject* panel = nullptr;
    GameObject* backdrop = nullptr;
    Load([&](GameObject& c) {
        // The strip is reserved only when the canvas is given a banner height.
        c.GetComponent<Canvas>()->bannerHeight = Canvas::kBannerHeight;
        panel = &c.AddChild("Panel");
        panel->AddComponent<RectTransform>().Stretch();
        backdrop = &c.AddChild("Backdrop");
        auto& r = backdrop->AddComponent<RectTransform>();
        r.Stretch();
        // Both objects stretch over the same parent, so this flag alone makes the difference: the
        // panel loses the 90 px strip and the backdrop keeps all 720.
        r.fullScreen = true;
    });
    ui.SetScreen({2400, 1080});
    ExpectRect(panel->GetComponent<RectTransform>()->Rect(), {0, 90, 1600, 630}, "panel");
    ExpectRect(backdrop->GetComponent<RectTransform>()->Rect(), {0, 0, 1600, 720}, "backdrop");
}

TEST_F(LayoutTest, AFullScreenObjectInsideAPanelCoversTheWholeCanvasToo) {
    GameObject* crosshair = nullptr;
    Load([&](GameObject& c) {
        c.GetComponent<Canvas>()->bannerHeight = Canvas::kBannerHeight;
        GameObject& panel = c.AddChild("Panel");
        panel.AddComponent<RectTransform>().Stretch();
        crosshair = &Widget(panel, "Crosshair", {0, 0, 40, 40});
        auto* r = crosshair->GetComponent<RectTransform>();
        // Anchors and pivot move to the middle, so the position counts from centre to centre. On
        // 1600 x 720 that gives 800 - 20 = 780 and 360 - 20 = 340. Centred in the panel it would
        // sit 45 px lower, at 385.
        r->anchorMin = r->anchorMax = r->pivot = {0.5f, 0.5f};
        r->anchoredPosition = {0.0f, 0.0f};
        r->fullScreen = true;
    });
    ui.SetScreen({2400, 1080});
    // On the screen's centre, where the camera looks, not the centre of the area under the banner.
    ExpectRect(crosshair->GetComponent<RectTransform>()->Rect(), {780, 340, 40, 40}, "crosshair");
}

TEST_F(LayoutTest, ParentScaleGrowsChildOffsetsAndSizes) {
    GameObject* child = nullptr;
    Load([&](GameObject& c) {
        GameObject& star = Widget(c, "Star", {100, 100, 40, 40});
        star.transform.localScale = {1.2f, 1.2f, 1.2f};
        // The offset is scaled as well as the size: 100 + 10 * 1.2 = 112 and 20 * 1.2 = 24.
        child = &Widget(star, "Glow", {10, 10, 20, 20});
    });
    // The star grows about its top-left pivot to 48 x 48; the child's offset and size grow with it.
    ExpectRect(child->GetComponent<RectTransform>()->Rect(), {112, 112, 24, 24}, "child");
}

TEST_F(LayoutTest, TheDrawListHasChildrenOverParentsAndSkipsInactiveObjects) {
    Load([&](GameObject& c) {
        GameObject& a = Widget(c, "A", {0, 0, 10, 10});
        a.AddComponent<Image>().colour = {1, 0, 0, 1};
        Widget(a, "A1", {0, 0, 5, 5}).AddComponent<Image>().colour = {0, 1, 0, 1};
        // Placed between A and B, so a skipped object must leave no gap and must not end the walk.
        GameObject& off = Widget(c, "Off", {0, 0, 10, 10});
        off.AddComponent<Image>();
        off.SetActive(false);
        Widget(c, "B", {0, 0, 10, 10}).AddComponent<Image>().colour = {0, 0, 1, 1};
    });
    UiDrawList list;
    ui.BuildDrawList(list);
    // Later commands are drawn on top. The order is depth first: A, its child A1, then the sibling
    // B. The ASSERT stops the test before the lookups below could run past the end.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(std::get<UiQuad>(list.commands[0]).colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(std::get<UiQuad>(list.commands[1]).colour, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(std::get<UiQuad>(list.commands[2]).colour, glm::vec4(0, 0, 1, 1));
}

} // namespace s30::test
