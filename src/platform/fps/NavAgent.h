#pragma once
// Follows a route over the navigation mesh: the corner points of the path from FindPath, handed out
// one at a time as the walker reaches each. Without a mesh, or when the start is off the mesh, the
// route is the straight line to the destination, so a walker always has somewhere to go. When the
// destination cannot be reached the route ends at the reachable point nearest to it.
#include <glm/glm.hpp>
#include <vector>

namespace s30 {

class NavMesh;

class NavAgent {
public:
    // How close (horizontally) a corner counts as reached.
    static constexpr float kCornerReach = 0.35f;

    void SetDestination(const NavMesh* mesh, glm::vec3 from, glm::vec3 to);
    // Cuts the route short: it ends at `point`, which lies after corner `corner`; the new end is the
    // destination.
    void EndAt(std::size_t corner, glm::vec3 point);
    void Clear();

    bool hasRoute() const { return routed; }
    glm::vec3 destination() const { return goal; }
    // Whether the route reaches the destination (false when it stops short of it).
    bool complete() const { return reaches; }
    const std::vector<glm::vec3>& corners() const { return points; }

    // The point to walk toward from `position`, in `target`; false once the route's end is reached
    // (or there is no route), or at the foot of a ladder link it must climb.
    bool Steer(glm::vec3 position, glm::vec3& target);
    // Whether the walker stands at the start of a ladder link of its route; the link's ends in
    // `from` and `to`.
    bool AtLink(glm::vec3 position, glm::vec3& from, glm::vec3& to) const;

private:
    std::vector<glm::vec3> points;
    std::vector<bool> links; // per corner: the way on from it is a ladder link
    std::size_t next = 0;
    glm::vec3 goal{0.0f};
    bool routed = false;
    bool reaches = false;
};

} // namespace s30
