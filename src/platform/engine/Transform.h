#pragma once
// Local placement of a scene object. Euler angles are in degrees and compose as R = Ry * Rx * Rz:
// positive yaw turns +z toward +x, positive pitch looks down. The world is left-handed: +x right,
// +y up, +z forward.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace s30 {

struct Transform {
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEulerAngles{0.0f};
    glm::vec3 localScale{1.0f};

    glm::quat LocalRotation() const;
    glm::mat4 LocalMatrix() const;
};

glm::quat EulerToQuat(const glm::vec3& eulerDegrees);
// Euler angles in degrees, each in [0, 360), of a rotation composed as Ry * Rx * Rz.
glm::vec3 QuatToEuler(const glm::quat& q);

} // namespace s30
