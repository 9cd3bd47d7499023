#include "platform/fps/AiEnemyBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/fps/EnemyBrain.h"

namespace s30 {

EnemyBrain& BuildAiEnemy(GameObject& enemy, int difficulty, const EnemyBodyStyle& style) {
    EnemyBrain& brain = enemy.AddComponent<EnemyBrain>();
    brain.difficulty = difficulty;
    BuildEnemyBody(enemy, style);
    return brain;
}

} // namespace s30
