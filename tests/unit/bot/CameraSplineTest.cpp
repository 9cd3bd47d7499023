// The render benchmark's camera loop passes through its points and closes without a jump.
#include <gtest/gtest.h>

#include "app/bench/CameraSpline.h"

namespace s30 {
namespace {

TEST(CameraSpline, PassesThroughItsPointsAndCloses) {
    const std::vector<glm::vec3> points = {{0, 2, 10}, {10, 2, 0}, {0, 2, -10}, {-10, 2, 0}};
    const CameraSpline loop(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 at = loop.Position(double(i) / double(points.size()));
        EXPECT_NEAR(glm::distance(at, points[i]), 0.0f, 1e-4f) << i;
    }
    EXPECT_NEAR(glm::distance(loop.Position(0.999999), loop.Position(0.0)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(loop.Position(2.25), loop.Position(0.25)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(loop.Position(-0.75), loop.Position(0.25)), 0.0f, 1e-4f);
    // Round the loop clockwise seen from above: from the first point toward +x.
    EXPECT_GT(loop.Heading(0.0).x, 0.9f);
    EXPECT_NEAR(glm::length(loop.Heading(0.6)), 1.0f, 1e-4f);
}

TEST(CameraSpline, AShortListStandsStill) {
    EXPECT_EQ(CameraSpline({}).Position(0.3), glm::vec3(0.0f));
    EXPECT_EQ(CameraSpline({{1, 2, 3}}).Position(0.3), glm::vec3(1, 2, 3));
    EXPECT_EQ(CameraSpline({{1, 2, 3}}).Heading(0.3), glm::vec3(0, 0, 1));
}

} // namespace
} // namespace s30
