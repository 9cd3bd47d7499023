#pragma once
// A closed camera path for the render benchmark: a centripetal-free (uniform) Catmull-Rom loop
// through fixed points, travelled at a steady parameter rate so the same frame always shows the same
// view. Position and heading are continuous all the way round, the seam included.
#include <glm/glm.hpp>
#include <vector>

namespace s30 {

class CameraSpline {
public:
    // At least two points; a shorter list leaves the camera standing at its only point (or the origin).
    explicit CameraSpline(std::vector<glm::vec3> points);

    // The point at `u` laps of the loop (any real number; whole numbers are back at the start).
    glm::vec3 Position(double u) const;
    // The unit direction of travel at `u` (+z when the path does not move).
    glm::vec3 Heading(double u) const;

private:
    glm::vec3 Point(long long i) const;
    std::vector<glm::vec3> points;
};

} // namespace s30
