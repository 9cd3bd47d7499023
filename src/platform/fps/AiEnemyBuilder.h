#pragma once
// Builds an enemy that thinks for itself: the EnemyBrain first (so it is the enemy's EnemyAi and
// decides before the body acts in each frame), then the body that BuildEnemyBody makes.
#include "platform/fps/EnemyBodyBuilder.h"

namespace s30 {

class EnemyBrain;
class GameObject;

// `difficulty` is the mission number the enemy plays in (1 to 30).
EnemyBrain& BuildAiEnemy(GameObject& enemy, int difficulty, const EnemyBodyStyle& style = {});

} // namespace s30
