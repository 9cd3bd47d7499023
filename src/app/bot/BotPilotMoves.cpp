// How the bot moves: along its route, strafing under fire, out of corners it is stuck in.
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

// Plans lazily: the route is kept until the target changes, the route has been cleared, half a
// second has passed or the bot has strayed more than 1.5 units from its current leg.
// RefreshEnemies sets routedTarget to -1, so the same index in a new group never inherits the old
// route.
glm::vec3 BotPilot::Steer(const Frame& f, const Enemy& t, bool& moving) {
    const glm::vec3 goal = t.object->WorldPosition();
    if (target != routedTarget || !route.planned() || f.now >= nextRepath ||
        route.Deviation(f.feet) > kOffRoute) {
        route.Plan(navMesh, f.feet, goal);
        routedTarget = target;
        nextRepath = f.now + kRepathInterval;
    }
    glm::vec3 corner;
    // At the route's end (an enemy off the mesh, on a tower) the bot walks straight at it.
    const glm::vec3 toward = route.Steer(f.feet, corner) ? corner : goal;
    const glm::vec3 direction = FlatDirection(f.feet, toward);
    // A goal straight above or below gives a zero direction. Reporting that as not moving keeps
    // Unstick from taking the standstill for being stuck.
    moving = glm::dot(direction, direction) > 0.0f;
    return direction;
}

// Walks at right angles to the enemy, changing sides every 1.1 seconds. With toTarget (0, 0, 1)
// and a sign of 1 the side is (1, 0, 0).
glm::vec3 BotPilot::Strafe(const Frame& f, glm::vec3 toTarget) {
    if (f.now >= nextStrafeTurn) {
        strafeSign = -strafeSign;
        nextStrafeTurn = f.now + kStrafeSeconds;
    }
    const glm::vec3 side = glm::vec3(toTarget.z, 0.0f, -toTarget.x) * strafeSign;
    if (navMesh) {
        const NavRaycastHit walk = navMesh->Raycast(f.feet, f.feet + side * kStrafeLookAhead);
        // A blocked ray counts only if it starts on the mesh. The stored sign flips along with the
        // returned side, and the timer restarts, so the next frame carries on the new way.
        if (walk.startOnMesh && walk.blocked) {
            strafeSign = -strafeSign;
            nextStrafeTurn = f.now + kStrafeSeconds;
            return -side;
        }
    }
    return side;
}

void BotPilot::Unstick(const Frame& f, bool moving, glm::vec3& direction, FpsInput& in) {
    if (jumpNext) {
        in.jumpPressed = true;
        jumpNext = false;
    }
    if (f.now < unstickUntil) {
        direction = unstickDirection;
        return;
    }
    // Standing still restarts the measurement each frame, so only unbroken walking can count as
    // stuck. After a side-step of 0.6 seconds the next check, due at 0.8, still measures from the
    // spot where the bot stuck.
    if (!moving || f.now >= nextProgressCheck) {
        const bool stuck = moving && glm::dot(direction, direction) > 0.0f &&
                           glm::distance(Flat(f.feet), Flat(progressFrom)) < kProgressDistance;
        progressFrom = f.feet;
        nextProgressCheck = f.now + kProgressSeconds;
        if (stuck) {
            // Jump and side-step, alternating sides, then plan afresh from wherever that leads.
            const float side = (++unsticks % 2 == 0) ? 1.0f : -1.0f;
            // Half a step back is mixed into the side-step: direction (0, 0, 1) with side 1 gives
            // about (0.89, 0, -0.45). The stuck test has ruled out a zero direction, which could
            // not be normalized.
            unstickDirection =
                glm::normalize(glm::vec3(direction.z * side, 0.0f, -direction.x * side) - direction * 0.5f);
            unstickUntil = f.now + kUnstickSeconds;
            jumpNext = true;
            route.Clear();
            direction = unstickDirection;
        }
    }
}

// Direction and moving come in holding the caller's plan and are overwritten only when strafing or
// taking cover applies. Cover is tested last because it must override the strafe.
bool BotPilot::Manoeuvre(const Frame& f, const Enemy& t, const Sight& s, bool reloading, glm::vec3& direction,
                         bool& moving) {
    const bool hurt = player->hitPoints < kHurtHitPoints && !f.push;
    bool crouch = false;
    if (s.seen && s.distance <= s.reach && !f.push) {
        direction = Strafe(f, FlatDirection(f.eye, t.head->WorldPosition()));
        moving = true;
        if (hurt) {
            // Fight crouched where the enemy stays in sight from down there.
            const glm::vec3 low = f.feet + glm::vec3(0.0f, kCrouchedEyeHeight, 0.0f);
            crouch = Clear(low, t.head, s.range) || Clear(low, t.torso, s.range);
        }
    }
    if (hurt && reloading && f.anyVisible) {
        // Down behind whatever cover there is until the magazine is full again.
        crouch = true;
        moving = false;
        direction = glm::vec3(0.0f);
    }
    return crouch;
}

} // namespace s30
