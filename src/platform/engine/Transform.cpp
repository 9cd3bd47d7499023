#include "platform/engine/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace s30 {

glm::quat EulerToQuat(const glm::vec3& e) {
    // Most objects are unturned or only yawed: skip the sines of the zero angles (the product with
    // an identity factor is exact, so the result is the same).
    if (e.x == 0.0f && e.z == 0.0f) {
        return e.y == 0.0f ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                           : glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0));
    }
    const glm::quat qy = glm::angleAxis(glm::radians(e.y), glm::vec3(0, 1, 0));
    const glm::quat qx = glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0));
    const glm::quat qz = glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) {
        d += 360.0f;
    }
    // fmod can give back 360 after rounding of a tiny negative angle.
    return d >= 360.0f ? 0.0f : d;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(q);
    // For R = Ry * Rx * Rz: m[2][1] = -sin(x) (column 2, row 1).
    const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat Transform::LocalRotation() const {
    return EulerToQuat(localEulerAngles);
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    if (localEulerAngles != glm::vec3(0.0f)) {
        m *= glm::mat4_cast(LocalRotation());
    }
    return localScale == glm::vec3(1.0f) ? m : glm::scale(m, localScale);
}

} // namespace s30
