// Named clips and cross-fades in scaled and real time.
#include "platform/ui/UiAnimation.h"
#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace s30::test {

class UiAnimationTest : public UiTestScene {
protected:
    UiAnimation* anim = nullptr;
    Image* overlay = nullptr;
    void SetUp() override {
        Load([&](GameObject& c) {
            GameObject& page = Widget(c, "Page1", {0, 0, 100, 100});
            anim = &page.AddComponent<UiAnimation>();
            UiAnimationClip move{"MoveLeft1"};
            // Each key is a time in seconds and a value. The three tracks share the times 0 and
            // 0.5, so one count of frames puts all of them at the same point.
            move.anchoredPosition = {{0.0f, {1280, 0}}, {0.5f, {0, 0}}};
            move.scale = {{0.0f, {0.5f, 0.5f}}, {0.5f, {1, 1}}};
            move.alpha = {{0.0f, 0.0f}, {0.5f, 1.0f}};
            anim->AddClip(move);
            overlay = &Widget(c, "Pain", {0, 0, 1280, 720}).AddComponent<Image>();
        });
    }
    // One frame is 1/60 s, so 15 frames are 0.25 s, which is half of the clip.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    glm::vec2 Anchored() const { return anim->gameObject().GetComponent<RectTransform>()->anchoredPosition; }
};

TEST_F(UiAnimationTest, AClipAppliesItsFirstKeyAtOnceThenPlaysOutAndHoldsItsLastValues) {
    ASSERT_TRUE(anim->Play("MoveLeft1"));
    // Read before a frame has run, so Play itself must have applied the key at time zero.
    EXPECT_EQ(Anchored(), glm::vec2(1280, 0));
    // SetUp adds no CanvasGroup, so this lookup relies on one having been added by the time the
    // clip has started.
    EXPECT_FLOAT_EQ(anim->gameObject().GetComponent<CanvasGroup>()->alpha, 0.0f);
    Frames(15); // a quarter of a second
    // Half way from 1280 to 0 is 640, and half way from 0.5 to 1 is 0.75 for the scale below. The
    // tolerance allows for rounding summed over 15 steps.
    EXPECT_NEAR(Anchored().x, 640.0f, 1e-3f);
    EXPECT_NEAR(anim->gameObject().transform.localScale.x, 0.75f, 1e-5f);
    EXPECT_TRUE(anim->IsPlaying());
    // 45 frames in all make 0.75 s, well past the last key at 0.5 s, so the values can be compared
    // exactly.
    Frames(30);
    EXPECT_EQ(Anchored(), glm::vec2(0, 0));
    EXPECT_FALSE(anim->IsPlaying());
    // An entry is the object's path from the root, a space and the clip's name.
    EXPECT_EQ(ui.animationLog().Entries(), std::vector<std::string>{"Canvas/Page1 MoveLeft1"});
}

TEST_F(UiAnimationTest, AnUnknownClipPlaysNothingAndIsNotLogged) {
    EXPECT_FALSE(anim->Play("MoveUp"));
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_TRUE(ui.animationLog().Entries().empty());
}

TEST_F(UiAnimationTest, TimeScaleZeroHoldsScaledClipsButNotUnscaledOnes) {
    engine.SetTimeScale(0.0f);
    anim->Play("MoveLeft1");
    Frames(15);
    EXPECT_EQ(Anchored(), glm::vec2(1280, 0));
    // Switched while the clip is held at its start. It must go on from there, so 15 more frames
    // bring it to the middle.
    anim->unscaledTime = true;
    Frames(15);
    EXPECT_NEAR(Anchored().x, 640.0f, 1e-3f);
}

TEST_F(UiAnimationTest, CrossFadesFollowTheirClock) {
    struct Case {
        const char* what;
        float timeScale;
        bool ignoreTimeScale;
        float alphaAfterQuarterSecond;
    };
    // The expected alpha is 1 minus the elapsed share of the fade. At half speed 0.25 s counts as
    // 0.125 s, and 0.125 / 0.5 = 0.25 leaves 0.75.
    const Case cases[] = {
        {"scaled time", 1.0f, false, 0.5f},
        {"scaled time at half speed", 0.5f, false, 0.75f},
        {"scaled time held at zero", 0.0f, false, 1.0f},
        {"real time at zero", 0.0f, true, 0.5f},
    };
    for (const Case& c : cases) {
        // The cases share one overlay, so each starts by making it opaque again. Zero length and
        // real time let this work even while the time scale is 0.
        overlay->CrossFadeAlpha(1.0f, 0.0f, true);
        engine.SetTimeScale(c.timeScale);
        overlay->CrossFadeAlpha(0.0f, 0.5f, c.ignoreTimeScale);
        Frames(15);
        EXPECT_NEAR(overlay->alpha(), c.alphaAfterQuarterSecond, 1e-4f) << c.what;
    }
}

TEST_F(UiAnimationTest, AZeroLengthFadeIsImmediateAndAFinishedFadeRestsOnItsTarget) {
    overlay->CrossFadeAlpha(0.25f, 0.0f, true);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.25f);
    overlay->CrossFadeAlpha(0.75f, 0.1f, false);
    // 20 frames are about 0.33 s, more than three times the fade's length, so an overshoot past
    // 0.75 would show.
    Frames(20);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.75f);
    EXPECT_FALSE(overlay->fading());
}

} // namespace s30::test
