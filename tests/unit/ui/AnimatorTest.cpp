// Animator parameters, plain and damped.
#include <gtest/gtest.h>

#include "platform/ui/Animator.h"

namespace s30::test {

// Reading needs no declaration first: an unknown name gives a default, and the first Set creates
// the value.
TEST(AnimatorTest, ParametersNeverSetReadFalseAndZero) {
    Animator a;
    EXPECT_FALSE(a.GetBool("jump"));
    EXPECT_EQ(a.GetFloat("speed"), 0.0f);
    a.SetBool("jump", true);
    a.SetFloat("speed", 3.0f);
    EXPECT_TRUE(a.GetBool("jump"));
    EXPECT_EQ(a.GetFloat("speed"), 3.0f);
}

TEST(AnimatorTest, DampedValuesApproachTheTargetWithoutOvershootAndSettle) {
    Animator a;
    float previous = 0.0f;
    for (int i = 0; i < 20; ++i) {
        // Each call is one step of 0.1 s towards 10 with a damping time of 2 s. The value has to
        // be set again every step to keep moving.
        a.SetFloat("speed", 10.0f, 2.0f, 0.1f);
        const float v = a.GetFloat("speed");
        EXPECT_GT(v, previous) << "step " << i;
        EXPECT_LT(v, 10.0f) << "step " << i;
        previous = v;
    }
    // After the damping time (2 s in 0.1 s steps) most of the way is covered.
    EXPECT_GT(previous, 5.0f);
    // Another 20 s, ten times the damping time, after which the rest of the gap must be gone.
    for (int i = 0; i < 200; ++i) {
        a.SetFloat("speed", 10.0f, 2.0f, 0.1f);
    }
    EXPECT_NEAR(a.GetFloat("speed"), 10.0f, 1e-3f);
}

TEST(AnimatorTest, DegenerateDampingInputsAreSafe) {
    struct Case {
        const char* what;
        float value, damp, step;
        float expected;
    };
    const Case cases[] = {
        {"no damping sets at once", 4.0f, 0.0f, 0.1f, 4.0f},
        {"negative damping sets at once", 4.0f, -1.0f, 0.1f, 4.0f},
        {"a zero step changes nothing", 4.0f, 2.0f, 0.0f, 1.0f},
        {"a non-finite target is ignored", std::numeric_limits<float>::quiet_NaN(), 2.0f, 0.1f, 1.0f},
        {"an infinite step is ignored", 4.0f, 2.0f, std::numeric_limits<float>::infinity(), 1.0f},
    };
    for (const Case& c : cases) {
        Animator a;
        // Starting from 1 makes the outcomes easy to tell apart: 4 means the value jumped to its
        // target, 1 means the call left it alone, and a NaN that got in would match neither.
        a.SetFloat("speed", 1.0f);
        a.SetFloat("speed", c.value, c.damp, c.step);
        EXPECT_FLOAT_EQ(a.GetFloat("speed"), c.expected) << c.what;
    }
}

} // namespace s30::test
