#pragma once
// Builds an enemy as the mission scene lays enemies out: on the enemy object its EnemyAi slot,
// CharacterDamage, EnemyCharacter, a movement capsule and a blob shadow; child 0 "Body", the body
// model, pivoting at the feet; its child 0 "HitBoxes", one object per body part with a HitLocation
// and a kinematic box collider on the enemy hit-box layer; its child 1 "Meshes", the drawn parts:
// 0 "Face" and 1 "Helmet" keep their own materials, and from index 2 on ("Torso", "ArmL", "ArmR",
// "LegL", "LegR") they take the uniform. The details hung under those parts (belt, hands, boots and
// the rifle) keep their own materials, so a soldier reads as one at a distance in any uniform.
// The enemy faces +z and stands about 1.75 m tall, its head from 1.47 to 1.73.
#include <glm/glm.hpp>
#include <string>

#include "platform/render/Material.h"

namespace s30 {

class GameObject;

struct EnemyBodyStyle {
    float hitPoints = 100.0f;
    Material skin{{0.86f, 0.68f, 0.55f, 1.0f}};
    Material gear{{0.27f, 0.29f, 0.21f, 1.0f}}; // helmet
    Material uniform{{0.35f, 0.4f, 0.28f, 1.0f}};
    Material leather{{0.13f, 0.11f, 0.09f, 1.0f}}; // boots and belt
    Material weapon{{0.12f, 0.12f, 0.13f, 1.0f}};
    std::string headshotSound = "Sounds/Jingles/Headshot";
};

void BuildEnemyBody(GameObject& enemy, const EnemyBodyStyle& style = {});

} // namespace s30
