/*
 * Evaluates a closed curve through a fixed list of points. Position turns laps into a segment and
 * a fraction, then blends the four points around it; Point wraps the indexes, and Heading compares
 * two nearby positions.
 */
#include "app/bench/CameraSpline.h"

#include <cmath>

namespace s30 {

CameraSpline::CameraSpline(std::vector<glm::vec3> p) : points(std::move(p)) {}

glm::vec3 CameraSpline::Point(long long i) const {
    const long long n = static_cast<long long>(points.size());
    // The second modulo handles negative indexes: with 4 points, -1 becomes 3.
    return points[std::size_t(((i % n) + n) % n)];
}

glm::vec3 CameraSpline::Position(double u) const {
    if (points.size() < 2 || !std::isfinite(u)) {
        return points.empty() ? glm::vec3(0.0f) : points.front();
    }
    // With 4 points, u = -0.25 gives 3.0, the start of the last segment. Rounding can yield
    // exactly 4.0 for a tiny negative u, which Point wraps to 0.
    const double along = (u - std::floor(u)) * double(points.size());
    const long long i = static_cast<long long>(std::floor(along));
    const float t = float(along - double(i));
    const glm::vec3 p0 = Point(i - 1), p1 = Point(i), p2 = Point(i + 1), p3 = Point(i + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

glm::vec3 CameraSpline::Heading(double u) const {
    // A short chord: exact enough for a camera, and free of the cubic's derivative algebra.
    constexpr double kStep = 1e-4;
    const glm::vec3 d = Position(u + kStep) - Position(u - kStep);
    const float length = glm::length(d);
    return length > 1e-6f ? d / length : glm::vec3(0.0f, 0.0f, 1.0f);
}

} // namespace s30
