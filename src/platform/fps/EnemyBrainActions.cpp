/*
 * Turns what a state wants into the intent: a move target, an aim point and a fire request. GoTo
 * and ChaseTo plan a route, FollowRoute hands its next corner to Walk, and Stuck checks that the
 * enemy really gets on. Attack times the bursts and limits how many of a group shoot. Cover,
 * flanking and grenade range are worked out from lastKnown, the believed position of the player. A
 * route that reaches a ladder only requests a climb; Update enters that state, and ClimbLink then
 * moves the enemy itself.
 */
#include "platform/fps/EnemyBrain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/CoverMap.h"
#include "platform/fps/EnemyBrainTuning.h"
#include "platform/fps/EnemyCharacter.h"
#include "platform/fps/FiringPositions.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWorld.h"
#include "platform/level/NavMesh.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30 {

using namespace enemy_brain;

// --- actions -------------------------------------------------------------------------------------

bool EnemyBrain::GoTo(glm::vec3 to, float speed, double now) {
    // Calling this each frame with the same point keeps the route; only a goal moved by more than
    // 1 cm plans a new one.
    if (!agent.hasRoute() || glm::distance(agent.destination(), to) > 0.01f) {
        agent.SetDestination(navMesh, Position(), to);
        nextRepath = now + double(repathInterval) * 4.0;
    }
    // False means either arrived or blocked, and the caller cannot tell which. FollowRoute goes
    // first because Stuck judges only an enemy that has a move target.
    if (FollowRoute(now, speed) && !Stuck(now)) {
        return true;
    }
    agent.Clear();
    Stand();
    return false;
}

bool EnemyBrain::FollowRoute(double now, float speed) {
    glm::vec3 corner;
    if (agent.Steer(Position(), corner)) {
        Walk(corner, speed);
        return true;
    }
    if (agent.AtLink(Position(), climbFrom, climbTo)) {
        // The climb starts after this frame's state has had its say.
        climbPending = true;
        // Remembered now, because Switch overwrites current when the climb begins.
        resume = current;
        Stand();
        progressCheck = now + kProgressSeconds;
        // A waiting climb counts as still under way, so the callers do not treat the ladder as the
        // route's end.
        return true;
    }
    return false;
}

// With a repathInterval of 0.5 the next route is due 0.4 to 0.6 s from now.
void EnemyBrain::Repath(double now, glm::vec3 to, bool toFiringPosition) {
    // Jittered, so enemies that engaged together do not all repath in the same frame.
    nextRepath = now + double(repathInterval) * double(Random(0.8f, 1.2f));
    // Keeps the goal that was asked for, since EndAt below may cut the route short; ChaseTo
    // measures the goal's movement against this.
    routedFor = to;
    const glm::vec3 self = Position();
    agent.SetDestination(navMesh, self, to);
    // The spot must lie within 60% of attackRange of the player, 15 m at the default 25. If none
    // is found the route runs all the way.
    if (toFiringPosition && player) {
        // Stop at the first point of the way with a clear shot, rather than walking into the player.
        const FiringPositions::Choice spot = FiringPositions::Choose(
            physics, agent.corners(), PlayerHead(), Eye().y - self.y, attackRange * kPreferredRangeShare);
        if (spot.found) {
            agent.EndAt(spot.corner, spot.position);
        }
    }
}

bool EnemyBrain::ChaseTo(glm::vec3 to, double now) {
    // A stopping point with a clear shot makes sense only while the player's position is known;
    // otherwise the enemy walks right up to the last known place.
    const bool tracking = Tracking(now);
    if (!agent.hasRoute() || now >= nextRepath || glm::distance(to, routedFor) > repathDistance) {
        Repath(now, to, tracking);
    }
    if (FollowRoute(now, skill.SpeedScale() * chaseSpeed)) {
        // Unlike GoTo, a blocked chase does not give up: it still returns true and plans again.
        if (Stuck(now)) {
            nextRepath = now; // try another way next frame
        }
        return true;
    }
    Stand();
    return false;
}

void EnemyBrain::Walk(glm::vec3 target, float speed) {
    // Relies on hasMoveTarget lasting from one frame to the next. Clearing it every frame would
    // restart the progress count each time, and Stuck would never fire.
    if (!hasMoveTarget) {
        // Setting off: progress counts from here.
        progressFrom = Position();
        progressCheck = engine().time() + kProgressSeconds;
    }
    hasMoveTarget = true;
    moveTarget = target;
    moveSpeed = speed;
}

void EnemyBrain::Stand() {
    hasMoveTarget = false;
}

void EnemyBrain::AimAt(glm::vec3 point) {
    hasAimPoint = true;
    aimPoint = point;
}

void EnemyBrain::LookAround(double since, float yawDegrees, double now) {
    const float phase = float(now - since) * kSearchSweepSpeed;
    const float yaw = glm::radians(yawDegrees + kSearchSweepDegrees * std::sin(phase));
    AimAt(Eye() + glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * kSearchLookDistance);
}

void EnemyBrain::HoldFire() {
    fireRequested = false;
}

void EnemyBrain::Attack(double now) {
    AimAt(PlayerChest());
    if (body) {
        body->shotSpread = skill.ShotSpread(DistanceToPlayer(), PlayerSpeed());
    }
    // Once taken, the slot is kept through the pauses between bursts, until it is yielded or the
    // enemy calms down or dies.
    if (!slot) {
        slot = TakeFireSlot();
    }
    if (!slot || Reacting(now)) {
        fireRequested = false;
        return;
    }
    // With 0.4 s of aiming and a 1.3 s burst starting at 10.0, it fires from 10.4 to 11.7 and the
    // next burst opens between 12.6 and 13.3. phaseUntil is overwritten here, so a state that
    // calls Attack cannot keep its own timer in it.
    if (now >= burstPauseEnds) {
        // A burst opens after the aim has steadied.
        burstEnds = now + double(skill.AimSeconds() + burstSeconds);
        burstPauseEnds = burstEnds + double(Random(shortestBurstPause, longestBurstPause));
        phaseUntil = now + double(skill.AimSeconds());
    }
    fireRequested = now < burstEnds && now >= phaseUntil;
}

void EnemyBrain::Patrol(double now) {
    const std::size_t count = waypointGroup ? waypointGroup->ChildCount() : 0;
    NoAim();
    HoldFire();
    if (count == 0 || now < pauseUntil) {
        Stand();
        return;
    }
    // Brings an index that is negative or too large for the group into range: 5 with four
    // waypoints becomes 1.
    waypoint = int(std::size_t(std::max(waypoint, 0)) % count);
    const glm::vec3 target = waypointGroup->Child(std::size_t(waypoint))->WorldPosition();
    if (GoTo(target, patrolSpeed, now)) {
        return;
    }
    // Arrived (or blocked): pause, then make for the next waypoint.
    pauseUntil = now + double(waypointPause) * double(Random(0.7f, 1.3f));
    // The route is a loop: after the last waypoint comes the first.
    waypoint = int((std::size_t(waypoint) + 1) % count);
}

bool EnemyBrain::HasRoute() const {
    return waypointGroup && waypointGroup->ChildCount() > 1;
}

// Distance is measured on the ground plane, and a tie keeps the lower index. With no waypoints the
// index stays as it was. Clearing the pause lets the enemy set off at once.
void EnemyBrain::PatrolFromNearestWaypoint() {
    const std::size_t count = waypointGroup ? waypointGroup->ChildCount() : 0;
    const glm::vec3 self = Position();
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float d = FlatDistance(self, waypointGroup->Child(i)->WorldPosition());
        if (i == 0 || d < bestDistance) {
            waypoint = int(i);
            bestDistance = d;
        }
    }
    pauseUntil = 0.0;
}

bool EnemyBrain::Stuck(double now) {
    // Only walking that has gone on for a while can be stuck; Walk starts the count.
    if (!hasMoveTarget || now < progressCheck) {
        return false;
    }
    const glm::vec3 here = Position();
    // Compares with where the last window began, then opens a new one. Less than 0.3 m in 1.5 s
    // means that a walking speed under 0.2 m/s would also count as stuck.
    const bool stuck = FlatDistance(here, progressFrom) < kProgressDistance;
    progressFrom = here;
    progressCheck = now + kProgressSeconds;
    return stuck;
}

// Only counts the other living holders in the group; Attack stores the result in slot. With three
// already shooting the answer is no, and an enemy without a parent has no limit.
bool EnemyBrain::TakeFireSlot() const {
    const GameObject* group = gameObject().parent();
    if (!group) {
        return true;
    }
    int shooters = 0;
    for (const auto& sibling : group->Children()) {
        const EnemyBrain* other = sibling->GetComponent<EnemyBrain>();
        if (other && other != this && other->slot && other->current != BrainStateId::Dead) {
            ++shooters;
        }
    }
    return shooters < kMaxShooters;
}

void EnemyBrain::ClearIntent() {
    hasMoveTarget = false;
    hasAimPoint = false;
    fireRequested = false;
}

// --- cover, flanking, grenades -------------------------------------------------------------------

bool EnemyBrain::ClaimCover(CoverKind kind) {
    if (!coverMap) {
        return false;
    }
    CoverMap::Query query;
    query.seeker = Position();
    query.threatEye = lastKnown + glm::vec3(0.0f, kPlayerHeadHeight, 0.0f);
    query.radius = coverSearchRadius;
    query.kind = kind;
    query.claimer = this;
    const int chosen = coverMap->Choose(query, physics, navMesh);
    // When nothing suits, the cover already held stays claimed.
    if (chosen < 0) {
        return false;
    }
    // Release comes before Claim: the index of the old point is about to be overwritten, and if
    // the same point was chosen again, releasing afterwards would undo the new claim.
    ReleaseCover();
    coverMap->Claim(chosen, this);
    cover = chosen;
    return true;
}

void EnemyBrain::ReleaseCover() {
    if (coverMap && cover >= 0) {
        coverMap->Release(cover, this);
    }
    cover = -1;
}

// Without a claimed point this is where the enemy stands, so walking to it leads nowhere.
glm::vec3 EnemyBrain::CoverPosition() const {
    return coverMap && cover >= 0 ? coverMap->points()[std::size_t(cover)].position : Position();
}

bool EnemyBrain::CoverHolds() const {
    return coverMap &&
           coverMap->Shields(cover, lastKnown + glm::vec3(0.0f, kPlayerHeadHeight, 0.0f), physics);
}

bool EnemyBrain::FlankPoint(glm::vec3& point) {
    glm::vec3 toPlayer = lastKnown - Position();
    toPlayer.y = 0.0f;
    const float length = glm::length(toPlayer);
    // Closer than 1 m there is no dependable direction to the player, and a zero length could not
    // be divided by.
    if (!(length > 1.0f)) {
        return false;
    }
    const glm::vec3 ahead = toPlayer / length;
    const glm::vec3 side = glm::vec3(ahead.z, 0.0f, -ahead.x) * (Random(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f);
    // From the origin with the player at (0, 0, 20), this gives (9, 0, 8) or (-9, 0, 8): 12 m
    // short of the player and 9 m to one side, so 15 m away.
    const glm::vec3 wanted = lastKnown - ahead * kFlankRange + side * kFlankSideDistance;
    if (!navMesh) {
        point = wanted;
        return true;
    }
    const NavPoint near = navMesh->NearestPoint(wanted);
    // A nearest point more than 4 m off, measured flat, would no longer be a flank.
    if (!near.found || FlatDistance(near.position, wanted) > kFlankReach) {
        return false;
    }
    point = near.position;
    return true;
}

bool EnemyBrain::GrenadeReady(double now) const {
    const float distance = DistanceToPlayer();
    return Has(EnemyBehaviour::ThrowGrenade) && now >= nextGrenade && distance >= kGrenadeShortest &&
           distance <= kGrenadeLongest;
}

void EnemyBrain::ThrowGrenade(double now) {
    // The cooldown starts even when there is no body to throw.
    nextGrenade = now + kGrenadeCooldown;
    if (body) {
        body->ThrowGrenadeAt(lastKnown, player);
    }
}

bool EnemyBrain::ClimbLink(double) {
    // Up or down, the path runs from the link's lower end to the ladder, along it, and off at the
    // other end; the ladder stands kRungStandoff from the lower end toward the upper.
    const bool up = climbTo.y >= climbFrom.y;
    const glm::vec3 low = up ? climbFrom : climbTo;
    const glm::vec3 high = up ? climbTo : climbFrom;
    glm::vec3 across = high - low;
    across.y = 0.0f;
    const float span = glm::length(across);
    // The standoff is capped at the span, so the ladder never stands beyond the upper end; a link
    // with almost no horizontal span keeps it at the lower end and avoids dividing by zero.
    const glm::vec3 rungs =
        low + (span > 1e-3f ? across / span * std::min(kRungStandoff, span) : glm::vec3(0.0f));
    // From (0, 0, 0) up to (2, 3, 0) the ladder stands at x = 0.55, and the legs of 0.55, 3 and
    // 1.45 m make 5 m, about 4.2 s at 1.2 m/s.
    std::array<glm::vec3, 4> path = {low, rungs, glm::vec3(rungs.x, high.y, rungs.z), high};
    if (!up) {
        std::reverse(path.begin(), path.end());
    }
    climbed += climbSpeed * engine().deltaTime();
    float left = climbed;
    // Used when the distance climbed exceeds the whole path, so the last step ends exactly on the
    // far end.
    glm::vec3 at = path.back();
    bool done = true;
    // Uses up the distance leg by leg: in the example above, 1.0 m climbed passes the first 0.55 m
    // and leaves the enemy 0.45 m up the ladder.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const float length = glm::distance(path[i], path[i + 1]);
        if (left < length) {
            at = path[i] + (path[i + 1] - path[i]) * (left / length);
            done = false;
            break;
        }
        left -= length;
    }
    // Must come before AimAt, as it also clears the aim point.
    ClearIntent();
    climbing = !done;
    // It faces the ladder while on it.
    AimAt(glm::vec3(rungs.x, at.y + 1.5f, rungs.z) + (rungs - low) * 4.0f);
    if (CharacterMover* mover = gameObject().GetComponent<CharacterMover>(); mover && mover->inWorld()) {
        mover->Teleport(at);
    } else {
        gameObject().SetWorldPosition(at);
    }
    return !done;
}

} // namespace s30
