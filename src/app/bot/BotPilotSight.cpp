// What the bot sees of the enemies and which one it fights.
#include "app/bot/BotPilot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/bot/BotTuning.h"
#include "app/bot/WeaponChoice.h"
#include "mission/GameUI.h"
#include "mission/HudText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/HitLocation.h"
#include "platform/fps/MissionNavMesh.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/level/NavMesh.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"

namespace s30 {

using namespace bot;

// Rebuilds the list only when the current group changes. Dead enemies stay in it, so target,
// routedTarget and the scan counters can hold plain indices. Both target indices are reset here
// because they would otherwise point into the old list.
void BotPilot::RefreshEnemies() {
    const FpsWorld* world = FpsWorld::Of(engine);
    const GameObject* current = world ? world->currentEnemyGroup : nullptr;
    if (current == group) {
        return;
    }
    group = current;
    enemies.clear();
    target = -1;
    routedTarget = -1;
    route.Clear();
    if (!group) {
        return;
    }
    for (const auto& child : group->Children()) {
        Enemy e;
        e.object = child.get();
        e.damage = child->GetComponent<CharacterDamage>();
        e.head = FindPart(*child, BodyRegion::Head);
        e.torso = FindPart(*child, BodyRegion::Torso);
        // An enemy lacking its damage component, head or torso is left out, which lets the rest of
        // the class use these pointers without null checks.
        if (e.damage && e.head && e.torso) {
            enemies.push_back(e);
        }
    }
}

bool BotPilot::Alive(const Enemy& e) const {
    return e.object->ActiveInHierarchy() && e.damage->hitPoints > 0.0f && !e.damage->Dead();
}

bool BotPilot::Clear(glm::vec3 from, const GameObject* part, float range) const {
    const glm::vec3 to = part->WorldPosition();
    const glm::vec3 d = to - from;
    const float distance = glm::length(d);
    // Both early exits share one return: a part beyond range gives false, while one within a
    // millimetre of the eye gives true, as there is no usable direction to cast along.
    if (distance > range || distance < 1e-3f) {
        return distance < 1e-3f;
    }
    RaycastHit hit;
    // The ray runs 0.3 past the part's position, and hitting nothing at all counts as a clear
    // view.
    if (!physics->Raycast(from, d, distance + 0.3f, FpsLayers::kPlayerShotMask, hit) || !hit.object) {
        return true;
    }
    // Any living enemy's hit box in the way is as good a shot.
    const auto* location = hit.object->GetComponent<HitLocation>();
    // A wall has no HitLocation, so it leaves owner null and blocks the view, as does the hit box
    // of an enemy with no hit points left.
    const CharacterDamage* owner = location ? location->characterDamage() : nullptr;
    return owner && owner->hitPoints > 0.0f;
}

bool BotPilot::Visible(const Enemy& e, glm::vec3 eye, float range) const {
    return Clear(eye, e.head, range) || Clear(eye, e.torso, range);
}

// Lengths go stale between turns: with six enemies, each is refreshed every sixth frame.
void BotPilot::MeasurePaths(const Frame& f) {
    // One enemy a frame, in turn, so no frame pays for every path at once.
    if (enemies.empty()) {
        return;
    }
    nextMeasured = (nextMeasured + 1) % enemies.size();
    Enemy& e = enemies[nextMeasured];
    if (Alive(e)) {
        e.pathLength = PathLength(navMesh, f.feet, e.object->WorldPosition());
    }
}

void BotPilot::Scan(Frame& f) {
    // A few enemies a frame, in turn: each is looked for about eight times a second.
    const float range = f.spec ? f.spec->range : 80.0f;
    // Bounding k by the list size keeps a lone enemy from being scanned twice in a frame and
    // avoids a modulo by zero when the list is empty.
    for (std::size_t k = 0; k < kScansPerFrame && k < enemies.size(); ++k) {
        nextScanned = (nextScanned + 1) % enemies.size();
        Enemy& e = enemies[nextScanned];
        e.visible = Alive(e) && Visible(e, f.eye, range);
    }
    // The visible flag persists until an enemy's next turn, so life is tested again here for one
    // that died since its last scan.
    f.anyVisible =
        std::any_of(enemies.begin(), enemies.end(), [this](const Enemy& e) { return e.visible && Alive(e); });
}

// Returns an index into enemies, or -1 when none is alive. It relies on Scan having set anyVisible
// by the same test as the loop below, which guarantees that best is valid once the loop ends.
int BotPilot::ChooseTarget(const Frame& f) const {
    const auto straight = [&f](const Enemy& e) { return glm::distance(f.eye, e.head->WorldPosition()); };
    int best = -1;
    if (f.anyVisible) {
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const Enemy& e = enemies[i];
            if (e.visible && Alive(e) && (best < 0 || straight(e) < straight(enemies[std::size_t(best)]))) {
                best = int(i);
            }
        }
        // With the held enemy 20 away the threshold is 12: another at 13 leaves the target alone,
        // one at 11 takes over. A held enemy that is hidden or dead is dropped at once.
        if (target >= 0 && target != best) {
            const Enemy& held = enemies[std::size_t(target)];
            if (held.visible && Alive(held) &&
                straight(enemies[std::size_t(best)]) > kSwitchShare * straight(held)) {
                return target;
            }
        }
        return best;
    }
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const Enemy& e = enemies[i];
        if (Alive(e) && (best < 0 || e.pathLength < enemies[std::size_t(best)].pathLength)) {
            best = int(i);
        }
    }
    // If the nearest walk is 20, a held target at 23 is kept and one at 26 is given up. A living
    // target means the loop found someone, so best is not -1 here.
    if (target >= 0 && target != best && Alive(enemies[std::size_t(target)]) &&
        enemies[std::size_t(target)].pathLength < enemies[std::size_t(best)].pathLength + kTargetHysteresis) {
        return target;
    }
    return best;
}

} // namespace s30
