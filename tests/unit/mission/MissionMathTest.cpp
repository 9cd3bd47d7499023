// The touch bridge's look divisor and the minimap's projection.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "mission/MiniMap.h"
#include "mission/TouchInputBridge.h"

namespace s30 {
namespace {

TEST(TouchInputBridge, LookDivisorFollowsSensitivityAndStaysPositive) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float sensitivity;
        int divisor;
    } cases[] = {{0.5f, 50},   {0.8f, 20}, {0.2f, 80}, {0.125f, 88}, {0.995f, 1}, {1.0f, 1},        {7.0f, 1},
                 {-0.5f, 150}, {NAN, 50},  {inf, 50},  {-inf, 50},   {1e30f, 1},  {-1e30f, 1000100}};
    for (const auto& c : cases) {
        EXPECT_EQ(TouchInputBridge::LookDivisor(c.sensitivity), c.divisor) << c.sensitivity;
    }
}

TEST(MiniMap, PointsTurnWithTheViewSoAheadIsUp) {
    const struct {
        glm::vec2 offset;
        float yaw;
        bool shown;
        glm::vec2 at;
    } cases[] = {
        {{0.0f, 30.0f}, 0.0f, true, {0.0f, -50.0f}},  // north, facing north: straight up
        {{30.0f, 0.0f}, 0.0f, true, {50.0f, 0.0f}},   // east, facing north: to the right
        {{30.0f, 0.0f}, 90.0f, true, {0.0f, -50.0f}}, // east, facing east: up
        {{0.0f, 30.0f}, 90.0f, true, {-50.0f, 0.0f}}, // north, facing east: to the left
        {{0.0f, -60.0f}, 0.0f, true, {0.0f, 100.0f}}, // on the edge of the range
        {{0.0f, 60.5f}, 0.0f, false, {0.0f, 0.0f}},   // beyond it
    };
    for (const auto& c : cases) {
        glm::vec2 at{0.0f};
        EXPECT_EQ(MiniMap::MapPoint(c.offset, c.yaw, 60.0f, 100.0f, at), c.shown);
        if (c.shown) {
            EXPECT_NEAR(at.x, c.at.x, 1e-3f);
            EXPECT_NEAR(at.y, c.at.y, 1e-3f);
        }
    }
    glm::vec2 at{0.0f};
    EXPECT_FALSE(MiniMap::MapPoint({1.0f, 1.0f}, 0.0f, 0.0f, 100.0f, at));
}

} // namespace
} // namespace s30
