/*
 * Keeps a list of corners and an index to the one being walked to, which only moves forward until
 * the next Plan or Clear. The corner before it and the corner itself form the current leg. Steer
 * alone advances the index; Remaining and Deviation just read it, so they reflect the last Steer.
 */
#include "app/bot/BotRoute.h"

#include <algorithm>

#include "platform/level/NavMesh.h"

namespace s30 {

namespace {

float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

} // namespace

void BotRoute::Plan(const NavMesh* mesh, glm::vec3 from, glm::vec3 to) {
    points.clear();
    next = 0;
    goal = to;
    routed = true;
    if (mesh) {
        NavPath path = mesh->FindPath(from, to);
        points = std::move(path.corners);
    }
    if (points.size() < 2) {
        points = {from, to};
    }
    // The first corner is where the bot already stands.
    next = 1;
}

void BotRoute::Clear() {
    points.clear();
    next = 0;
    routed = false;
}

bool BotRoute::Steer(glm::vec3 position, glm::vec3& toward) {
    if (!routed) {
        return false;
    }
    // Several close corners can be passed in one call. Height is ignored, so a corner on a slope
    // still counts as reached.
    while (next < points.size() && Flat(position, points[next]) < kCornerReach) {
        ++next;
    }
    if (next >= points.size()) {
        return false;
    }
    toward = points[next];
    return true;
}

float BotRoute::Remaining(glm::vec3 position) const {
    if (!routed || next >= points.size()) {
        return 0.0f;
    }
    float length = Flat(position, points[next]);
    for (std::size_t i = next + 1; i < points.size(); ++i) {
        length += Flat(points[i - 1], points[i]);
    }
    return length;
}

float BotRoute::Deviation(glm::vec3 position) const {
    if (!routed || next == 0 || next >= points.size()) {
        return 0.0f;
    }
    const glm::vec2 a(points[next - 1].x, points[next - 1].z);
    const glm::vec2 b(points[next].x, points[next].z);
    const glm::vec2 p(position.x, position.z);
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Clamping measures to the leg's nearer end: for a leg from 0 to 4, a position at 6 is 2 off.
    // A leg of zero length measures to its start.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

} // namespace s30
