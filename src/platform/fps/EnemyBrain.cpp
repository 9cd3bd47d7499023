#include "platform/fps/EnemyBrain.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyCharacter.h"
#include "platform/fps/EnemyDifficulty.h"
#include "platform/fps/FiringPositions.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWorld.h"
#include "platform/level/NavMesh.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30 {

namespace {

constexpr double kNever = -1.0e9;
// Heights above the player's feet that enemies look and aim at when it has no look component.
constexpr float kPlayerHeadHeight = 1.6f;
constexpr float kPlayerChestHeight = 1.1f;
constexpr float kDefaultEyeHeight = 1.6f;
// An enemy that has just caught sight of the player again takes this share of its reaction time
// before its first shot, so a player who peeks round cover faces the same difficulty curve.
constexpr float kReacquireShare = 0.5f;
// Hits are felt quicker than sights and sounds are noticed.
constexpr float kHitReactionShare = 0.5f;
// How far behind an unseen shooter is taken to be, along the shot's path.
constexpr float kUnseenShooterDistance = 10.0f;
// Walking that covers less than this in kProgressSeconds counts as stuck (blocked by a body or a
// corner the mesh does not know).
constexpr float kProgressDistance = 0.3f;
constexpr double kProgressSeconds = 1.5;
// Firing positions are sought no further than this share of the attack range from the player.
constexpr float kPreferredRangeShare = 0.6f;
constexpr float kSearchSweepDegrees = 70.0f;
constexpr float kSearchSweepSpeed = 1.2f; // radians per second of the sweep's phase
constexpr float kSearchLookDistance = 5.0f;
constexpr double kPlayerSearchInterval = 1.0;

float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

} // namespace

void EnemyBrain::Awake() {
    damage = gameObject().GetComponent<CharacterDamage>();
    body = gameObject().GetComponent<EnemyCharacter>();
    if (damage) {
        damage->AddDeathListener([this](CharacterDamage&) { Die(); });
    }
}

void EnemyBrain::OnEnable() {
    physics = engine().Get<PhysicsWorld>();
    navMesh = engine().Get<NavMesh>();
    player = nullptr;
    playerLook = nullptr;
    playerMover = nullptr;
    nextPlayerSearch = 0.0;

    const double now = engine().time();
    state = damage && damage->Dead() ? Mode::Dead : Mode::Patrol;
    ClearIntent();
    agent.Clear();
    // Placed on waypoint 0, it sets off for the next one.
    waypoint = waypointGroup && waypointGroup->ChildCount() > 1 ? 1 : 0;
    sees = false;
    slot = false;
    lastSeen = kNever;
    pauseUntil = alertEnds = readyToFire = burstEnds = burstPauseEnds = nextRepath = searchEnds = 0.0;
    lastHitPoints = damage ? damage->hitPoints : 0.0f;
    // Staggered, so a group's sight checks spread over the frames of one interval.
    nextThink = now + double(thinkInterval) * double(engine().Random(RandomSystem::AI).Value());
}

void EnemyBrain::Update() {
    if (state == Mode::Dead) {
        return;
    }
    const FpsWorld* world = FpsWorld::Of(engine());
    if ((world && !world->aiEnabled) || engine().deltaTime() <= 0.0f) {
        fireRequested = false;
        return;
    }
    const double now = engine().time();
    NoticeHits(now);
    if (now >= nextThink) {
        const double interval = std::max(double(thinkInterval), 1.0 / 60.0);
        // Keep the stagger; after a long stop start again from now rather than catching up.
        nextThink = now - nextThink < interval ? nextThink + interval : now + interval;
        Think(now);
    }
    switch (state) {
    case Mode::Patrol:
        UpdatePatrol(now);
        break;
    case Mode::Alert:
        UpdateAlert(now);
        break;
    case Mode::Engage:
        UpdateEngage(now);
        break;
    case Mode::Search:
        UpdateSearch(now);
        break;
    case Mode::Dead:
        break;
    }
}

void EnemyBrain::Think(double now) {
    const bool sawBefore = sees;
    sees = false;
    FpsPlayer* p = FindPlayer(now);
    if (!p || p->restarting) {
        return;
    }
    EnemySight view = sight;
    if (state == Mode::Engage) {
        view.viewAngle = 360.0f; // a hunting enemy looks every way
    }
    const glm::vec3 eye = Eye();
    const glm::vec3 facing = gameObject().Forward();
    sees = view.Sees(physics, eye, facing, PlayerHead()) || view.Sees(physics, eye, facing, PlayerChest());
    if (!sees) {
        return;
    }
    lastKnown = PlayerFeet();
    lastSeen = now;
    if (state == Mode::Patrol || state == Mode::Search) {
        Alert(lastKnown, Reaction());
    } else if (state == Mode::Engage && !sawBefore) {
        readyToFire = std::max(readyToFire, now + double(Reaction() * kReacquireShare));
    }
}

void EnemyBrain::NoticeHits(double now) {
    if (!damage) {
        return;
    }
    const bool hit = damage->hitPoints < lastHitPoints;
    lastHitPoints = damage->hitPoints;
    if (!hit) {
        return;
    }
    glm::vec3 from;
    if (damage->lastAttacker) {
        from = damage->lastAttacker->WorldPosition();
    } else {
        const glm::vec3 d = damage->lastHitDirection;
        const float length = glm::length(d);
        const glm::vec3 back = length > 1e-6f ? -d / length : -gameObject().Forward();
        from = gameObject().WorldPosition() + back * kUnseenShooterDistance;
    }
    if (state == Mode::Engage) {
        lastKnown = from;
        nextRepath = now;
        return;
    }
    Alert(from, Reaction() * kHitReactionShare);
}

void EnemyBrain::HearGunfire(glm::vec3 origin) {
    if (state == Mode::Dead || !gameObject().ActiveInHierarchy()) {
        return;
    }
    const FpsWorld* world = FpsWorld::Of(engine());
    if (world && !world->aiEnabled) {
        return;
    }
    if (!(glm::distance(origin, gameObject().WorldPosition()) <= hearingRange)) {
        return;
    }
    Alert(origin, Reaction());
}

void EnemyBrain::Alert(glm::vec3 where, float reactionSeconds) {
    const double now = engine().time();
    switch (state) {
    case Mode::Dead:
        return;
    case Mode::Engage:
        // Still tracking the player: it knows better than a sound does.
        if (now - lastSeen > double(trackSeconds)) {
            lastKnown = where;
            nextRepath = now;
        }
        return;
    case Mode::Alert:
        lastKnown = where;
        alertEnds = std::min(alertEnds, now + double(reactionSeconds));
        return;
    case Mode::Patrol:
    case Mode::Search:
        break;
    }
    state = Mode::Alert;
    lastKnown = where;
    alertEnds = now + double(std::max(reactionSeconds, 0.0f));
    agent.Clear();
}

void EnemyBrain::UpdatePatrol(double now) {
    const std::size_t count = waypointGroup ? waypointGroup->ChildCount() : 0;
    hasAimPoint = false;
    fireRequested = false;
    if (count == 0 || now < pauseUntil) {
        Stand();
        return;
    }
    waypoint = int(std::size_t(std::max(waypoint, 0)) % count);
    const glm::vec3 target = waypointGroup->Child(std::size_t(waypoint))->WorldPosition();
    if (!agent.hasRoute() || glm::distance(agent.destination(), target) > 0.01f) {
        agent.SetDestination(navMesh, gameObject().WorldPosition(), target);
    }
    glm::vec3 corner;
    if (agent.Steer(gameObject().WorldPosition(), corner) && !Stuck(now)) {
        Walk(corner, patrolSpeed);
        return;
    }
    // Arrived (or blocked): pause, then make for the next waypoint.
    agent.Clear();
    Stand();
    pauseUntil = now + double(waypointPause) * double(engine().Random(RandomSystem::AI).Range(0.7f, 1.3f));
    waypoint = int((std::size_t(waypoint) + 1) % count);
}

void EnemyBrain::UpdateAlert(double now) {
    Stand();
    hasAimPoint = true;
    aimPoint = lastKnown + glm::vec3(0.0f, kPlayerChestHeight, 0.0f);
    fireRequested = false;
    if (now >= alertEnds) {
        state = Mode::Engage;
        agent.Clear();
        nextRepath = now;
        readyToFire = now;
    }
}

void EnemyBrain::UpdateEngage(double now) {
    FpsPlayer* p = FindPlayer(now);
    if (p && p->restarting) {
        // The player is down: stand and hold fire.
        slot = false;
        Stand();
        fireRequested = false;
        return;
    }
    const bool tracking = p && now - lastSeen <= double(trackSeconds);
    if (tracking) {
        lastKnown = PlayerFeet();
    }
    const glm::vec3 self = gameObject().WorldPosition();
    const float distance = glm::distance(self, lastKnown);
    if (sees && distance <= attackRange) {
        Attack(now, distance);
        return;
    }
    slot = false;
    fireRequested = false;
    if (!agent.hasRoute() || now >= nextRepath || glm::distance(lastKnown, routedFor) > repathDistance) {
        Route(now, tracking);
    }
    glm::vec3 corner;
    if (agent.Steer(self, corner)) {
        if (Stuck(now)) {
            nextRepath = now; // try another way next frame
        }
        Walk(corner, chaseSpeed);
        // Eyes on the player while closing in, when it is in view.
        hasAimPoint = sees;
        aimPoint = PlayerChest();
        return;
    }
    Stand();
    hasAimPoint = false;
    if (!tracking) {
        BeginSearch(now);
    }
}

void EnemyBrain::Attack(double now, float distance) {
    agent.Clear();
    Stand();
    hasAimPoint = true;
    aimPoint = PlayerChest();
    if (body) {
        body->shotSpread = EnemyDifficulty::ShotSpread(difficulty, distance, PlayerSpeed());
    }
    if (!slot) {
        slot = TakeFireSlot();
    }
    if (!slot || now < readyToFire) {
        fireRequested = false;
        return;
    }
    if (now >= burstPauseEnds) {
        RandomStream& random = engine().Random(RandomSystem::AI);
        burstEnds = now + double(burstSeconds);
        burstPauseEnds = burstEnds + double(random.Range(shortestBurstPause,
                                                         std::max(shortestBurstPause, longestBurstPause)));
    }
    fireRequested = now < burstEnds;
}

void EnemyBrain::Route(double now, bool tracking) {
    // Jittered, so enemies that engaged together do not all repath in the same frame.
    nextRepath = now + double(repathInterval) * double(engine().Random(RandomSystem::AI).Range(0.8f, 1.2f));
    routedFor = lastKnown;
    const glm::vec3 self = gameObject().WorldPosition();
    agent.SetDestination(navMesh, self, lastKnown);
    if (tracking && player) {
        // Stop at the first point of the way with a clear shot, rather than walking into the player.
        const FiringPositions::Choice spot = FiringPositions::Choose(
            physics, agent.corners(), PlayerHead(), Eye().y - self.y, attackRange * kPreferredRangeShare);
        if (spot.found) {
            agent.EndAt(spot.corner, spot.position);
        }
    }
}

void EnemyBrain::BeginSearch(double now) {
    state = Mode::Search;
    searchEnds = now + double(searchSeconds);
    searchYaw = gameObject().transform.localEulerAngles.y;
    agent.Clear();
}

void EnemyBrain::UpdateSearch(double now) {
    Stand();
    fireRequested = false;
    // Looks from side to side about the way it faced on arrival.
    const float phase = float(now - (searchEnds - double(searchSeconds))) * kSearchSweepSpeed;
    const float yaw = glm::radians(searchYaw + kSearchSweepDegrees * std::sin(phase));
    hasAimPoint = true;
    aimPoint = Eye() + glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * kSearchLookDistance;
    if (now >= searchEnds) {
        state = Mode::Patrol;
        hasAimPoint = false;
        waypoint = NearestWaypoint();
        agent.Clear();
    }
}

void EnemyBrain::Die() {
    state = Mode::Dead;
    slot = false;
    sees = false;
    ClearIntent();
    agent.Clear();
}

FpsPlayer* EnemyBrain::FindPlayer(double now) {
    if (player || now < nextPlayerSearch) {
        return player;
    }
    nextPlayerSearch = now + kPlayerSearchInterval;
    // A sibling that has found it already saves a walk over the scene.
    if (const GameObject* group = gameObject().parent()) {
        for (const auto& sibling : group->Children()) {
            const EnemyBrain* other = sibling->GetComponent<EnemyBrain>();
            if (other && other != this && other->player) {
                player = other->player;
                break;
            }
        }
    }
    if (!player) {
        for (const auto& root : gameObject().scene().Roots()) {
            FpsPlayer* found = root->GetComponentInChildren<FpsPlayer>();
            if (found && found->gameObject().ActiveInHierarchy()) {
                player = found;
                break;
            }
        }
    }
    if (player) {
        playerLook = player->gameObject().GetComponent<FpsLook>();
        playerMover = player->gameObject().GetComponent<CharacterMover>();
    }
    return player;
}

bool EnemyBrain::Stuck(double now) {
    // Only walking that has gone on for a while can be stuck; Walk starts the count.
    if (!hasMoveTarget || now < progressCheck) {
        return false;
    }
    const glm::vec3 here = gameObject().WorldPosition();
    const bool stuck = FlatDistance(here, progressFrom) < kProgressDistance;
    progressFrom = here;
    progressCheck = now + kProgressSeconds;
    return stuck;
}

bool EnemyBrain::TakeFireSlot() const {
    const GameObject* group = gameObject().parent();
    if (!group) {
        return true;
    }
    int shooters = 0;
    for (const auto& sibling : group->Children()) {
        const EnemyBrain* other = sibling->GetComponent<EnemyBrain>();
        if (other && other != this && other->slot && other->state != Mode::Dead) {
            ++shooters;
        }
    }
    return shooters < kMaxShooters;
}

int EnemyBrain::NearestWaypoint() const {
    const std::size_t count = waypointGroup ? waypointGroup->ChildCount() : 0;
    const glm::vec3 self = gameObject().WorldPosition();
    int best = 0;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float d = FlatDistance(self, waypointGroup->Child(i)->WorldPosition());
        if (i == 0 || d < bestDistance) {
            best = int(i);
            bestDistance = d;
        }
    }
    return best;
}

glm::vec3 EnemyBrain::Eye() const {
    return gameObject().WorldPosition() + glm::vec3(0.0f, body ? body->eyeHeight : kDefaultEyeHeight, 0.0f);
}

glm::vec3 EnemyBrain::PlayerFeet() const {
    return player ? player->gameObject().WorldPosition() : lastKnown;
}

glm::vec3 EnemyBrain::PlayerHead() const {
    return playerLook ? playerLook->ViewPosition() : PlayerFeet() + glm::vec3(0.0f, kPlayerHeadHeight, 0.0f);
}

glm::vec3 EnemyBrain::PlayerChest() const {
    return PlayerFeet() + glm::vec3(0.0f, kPlayerChestHeight, 0.0f);
}

float EnemyBrain::PlayerSpeed() const {
    if (!playerMover) {
        return 0.0f;
    }
    const glm::vec3 v = playerMover->velocity();
    return glm::length(glm::vec2(v.x, v.z));
}

float EnemyBrain::Reaction() const {
    return EnemyDifficulty::ReactionSeconds(difficulty);
}

void EnemyBrain::Walk(glm::vec3 target, float speed) {
    if (!hasMoveTarget) {
        // Setting off: progress counts from here.
        progressFrom = gameObject().WorldPosition();
        progressCheck = engine().time() + kProgressSeconds;
    }
    hasMoveTarget = true;
    moveTarget = target;
    moveSpeed = speed;
}

void EnemyBrain::Stand() {
    hasMoveTarget = false;
}

void EnemyBrain::ClearIntent() {
    hasMoveTarget = false;
    hasAimPoint = false;
    fireRequested = false;
}

} // namespace s30
