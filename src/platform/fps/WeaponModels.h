#pragma once
// The first-person models of the seven weapons, made in code from the same side views as the
// armoury's pictures (so each keeps its silhouette): every part an outline extruded to its thickness
// or a round tube, coloured by its finish (steel, dark steel, polymer, tan, wood), plus the two arms
// in sleeves. A model's origin is its grip, where the right hand holds it; +z is the muzzle's way.
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace s30 {

struct WeaponModel {
    MeshData body;     // everything that stays put: one draw
    MeshData magazine; // what comes out on a reload (may be empty: the shotgun loads through a port)
    MeshData rightArm; // hand on the grip, sleeve running back out of view
    MeshData leftArm;  // hand under the fore-end (the sidearm: cupping the grip)
    // Where the grip sits in the camera's space at the hip and when aimed (the sights on the view's
    // axis), the muzzle in the model's space, and how far the magazine drops on its way out.
    glm::vec3 hip{0.0f};
    glm::vec3 aim{0.0f};
    glm::vec3 muzzle{0.0f};
    glm::vec3 magazineOut{0.0f};
};

// The model of the weapon of that name (a weapon definition's name()); false for an unknown name.
bool BuildWeaponModel(std::string_view weaponName, WeaponModel& out);

} // namespace s30
