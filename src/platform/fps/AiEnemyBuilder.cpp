/*
 * Adds an EnemyBrain to the object and gives it its skill and behaviours before BuildEnemyBody
 * runs, so the body joins a configured brain.
 */
#include "platform/fps/AiEnemyBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/fps/EnemyBrain.h"

namespace s30 {

EnemyBrain& BuildAiEnemy(GameObject& enemy, const EnemySkill& skill, EnemyBehaviours behaviours,
                         const EnemyBodyStyle& style) {
    EnemyBrain& brain = enemy.AddComponent<EnemyBrain>();
    brain.skill = skill;
    brain.behaviours = behaviours;
    BuildEnemyBody(enemy, style);
    return brain;
}

} // namespace s30
