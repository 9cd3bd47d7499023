// The touch bridge's look divisor, the minimap's projection and where a sound cue meets the
// screen's edge.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "mission/MiniMap.h"
#include "mission/SoundCues.h"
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

TEST(SoundCues, AMarkSitsOnTheScreensEdgeTowardTheSound) {
    const glm::vec2 half{600.0f, 300.0f};
    const struct {
        float bearing;
        glm::vec2 at;
    } cases[] = {
        {0.0f, {0.0f, -300.0f}},    // ahead: the top edge's middle
        {90.0f, {600.0f, 0.0f}},    // right: the right edge's middle
        {-90.0f, {-600.0f, 0.0f}},  // left
        {180.0f, {0.0f, 300.0f}},   // behind: the bottom edge's middle
        {-180.0f, {0.0f, 300.0f}},  // behind, from the other side
        {135.0f, {600.0f, 300.0f}}, // behind on the right: the corner
        {60.0f, {600.0f, -173.2f}}, // ahead on the right: the right edge, above the middle
    };
    for (const auto& c : cases) {
        const glm::vec2 at = SoundCues::EdgePoint(c.bearing, half);
        EXPECT_NEAR(at.x, c.at.x, 0.5f) << c.bearing;
        EXPECT_NEAR(at.y, c.at.y, 0.5f) << c.bearing;
    }
}

} // namespace
} // namespace s30
