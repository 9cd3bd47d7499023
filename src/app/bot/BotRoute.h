#pragma once
// The bot's way to its target over the navigation mesh: the corners of the path, handed out as the
// bot reaches each one. Without a mesh, or when the path cannot be found, the route is the straight
// line to the destination, so the bot always has somewhere to walk.
#include <glm/glm.hpp>
#include <vector>

namespace s30 {

class NavMesh;

class BotRoute {
public:
    // How close, horizontally, a corner counts as reached.
    static constexpr float kCornerReach = 0.4f;

    void Plan(const NavMesh* mesh, glm::vec3 from, glm::vec3 to);
    void Clear();

    bool planned() const { return routed; }
    glm::vec3 destination() const { return goal; }
    const std::vector<glm::vec3>& corners() const { return points; }

    // The corner to walk toward from `position`; false when there is no route or its end is reached.
    bool Steer(glm::vec3 position, glm::vec3& toward);
    // The walking distance left from `position` along the route.
    float Remaining(glm::vec3 position) const;
    // The horizontal distance from `position` to the route's current leg.
    float Deviation(glm::vec3 position) const;

private:
    std::vector<glm::vec3> points;
    std::size_t next = 0;
    glm::vec3 goal{0.0f};
    bool routed = false;
};

} // namespace s30
