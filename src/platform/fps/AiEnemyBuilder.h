#pragma once
// Builds an enemy that thinks for itself: the EnemyBrain first (so it is the enemy's EnemyAi and
// decides before the body acts in each frame), then the body that BuildEnemyBody makes.
#include "platform/fps/EnemyBodyBuilder.h"
#include "platform/level/EnemyBehaviour.h"

namespace s30 {

class EnemyBrain;
class GameObject;
struct EnemySkill;

// `behaviours` is the level file's list for the enemy.
EnemyBrain& BuildAiEnemy(GameObject& enemy, const EnemySkill& skill,
                         EnemyBehaviours behaviours = kEveryEnemyBehaviour, const EnemyBodyStyle& style = {});

} // namespace s30
