#pragma once
// Where the player starts a mission: the point under the player's feet and the Euler angles
// (degrees, x pitch, y yaw, z roll, composed R = Ry * Rx * Rz) that become the look's base orientation.
#include <glm/glm.hpp>
#include <string>

namespace s30 {

struct SpawnPoint {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 eulerAngles{0.0f};
};

} // namespace s30
