#pragma once
// The enemies of one mission, in child order. Group n-1 of a level belongs to mission n.
#include <string>
#include <vector>

#include "platform/level/EnemySpawn.h"

namespace s30 {

struct EnemyGroup {
    std::string name;
    std::vector<EnemySpawn> enemies;
};

} // namespace s30
