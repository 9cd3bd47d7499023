#include "platform/fps/EnemyBrain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/CoverMap.h"
#include "platform/fps/EnemyCharacter.h"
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
constexpr double kPlayerSearchInterval = 1.0;
constexpr float kSearchSweepDegrees = 70.0f;
constexpr float kSearchSweepSpeed = 1.2f; // radians per second of the sweep's phase
constexpr float kSearchLookDistance = 5.0f;
constexpr float kFlankSideDistance = 9.0f;
constexpr float kFlankRange = 12.0f;
constexpr float kFlankReach = 4.0f;
constexpr double kGrenadeCooldown = 12.0;
constexpr float kGrenadeShortest = 6.0f;
constexpr float kGrenadeLongest = 22.0f;
// Firing positions are sought no further than this share of the attack range from the player.
constexpr float kPreferredRangeShare = 0.6f;
// How far the ladder stands from the lower end of its link.
constexpr float kRungStandoff = 0.55f;

float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

bool Calm(BrainStateId s) {
    return s == BrainStateId::Idle || s == BrainStateId::Patrol || s == BrainStateId::Investigate ||
           s == BrainStateId::Search;
}

} // namespace

EnemyBrain::Mode EnemyBrain::mode() const {
    switch (current) {
    case BrainStateId::Idle:
    case BrainStateId::Patrol:
        return Mode::Patrol;
    case BrainStateId::Investigate:
        return Mode::Alert;
    case BrainStateId::Search:
        return Mode::Search;
    case BrainStateId::Dead:
        return Mode::Dead;
    default:
        return Reacting(Now()) ? Mode::Alert : Mode::Engage;
    }
}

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
    coverMap = engine().Get<CoverMap>();
    player = nullptr;
    playerLook = nullptr;
    playerMover = nullptr;
    nextPlayerSearch = 0.0;

    const double now = engine().time();
    ClearIntent();
    agent.Clear();
    // Placed on waypoint 0, it sets off for the next one.
    waypoint = waypointGroup && waypointGroup->ChildCount() > 1 ? 1 : 0;
    sees = false;
    slot = false;
    fellBack = false;
    lostContactRaised = true;
    cover = -1;
    lastSeen = kNever;
    pauseUntil = reactionEnds = burstEnds = burstPauseEnds = nextRepath = nextGrenade = 0.0;
    startHitPoints = lastHitPoints = damage ? damage->hitPoints : 0.0f;
    // Staggered, so a group's sight checks spread over the frames of one interval.
    nextThink = now + double(thinkInterval) * double(engine().Random(RandomSystem::AI).Value());
    Switch(damage && damage->Dead()      ? BrainStateId::Dead
           : Has(EnemyBehaviour::Patrol) ? BrainStateId::Patrol
                                         : BrainStateId::Idle,
           now, true);
}

void EnemyBrain::OnDisable() {
    ReleaseCover();
}

void EnemyBrain::Update() {
    if (current == BrainStateId::Dead) {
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
    if (current == BrainStateId::Dead) {
        return;
    }
    if (!Calm(current) && player && Tracking(now)) {
        lastKnown = PlayerFeet(); // it keeps track of a player just out of view
    }
    const BrainStateId next = BrainStateOf(current).Update(*this, now);
    if (climbPending && current != BrainStateId::Dead) {
        climbPending = false;
        climbed = 0.0f;
        Switch(BrainStateId::Climb, now);
        return;
    }
    Switch(next, now);
}

void EnemyBrain::Switch(BrainStateId next, double now, bool force) {
    if (next == current && !force) {
        return;
    }
    if (next != BrainStateId::TakeCover && next != BrainStateId::Peek && next != BrainStateId::ThrowGrenade) {
        ReleaseCover();
    }
    if (Calm(next) || next == BrainStateId::Dead) {
        slot = false;
    }
    current = next;
    stateSince = now;
    stateUntil = phaseUntil = now;
    flag = false;
    crouch = false;
    throwing = false;
    climbing = false;
    agent.Clear();
    BrainStateOf(next).Enter(*this, now);
}

void EnemyBrain::Raise(BrainEvent event, double now) {
    const BrainStateId before = current;
    const BrainStateId next = BrainStateOf(current).React(event, Facts());
    if (Calm(before) && !Calm(next) && next != BrainStateId::Dead) {
        StartReaction(now, skill.ReactionSeconds() * (event == BrainEvent::Hit ? kHitReactionShare : 1.0f));
    }
    Switch(next, now);
}

BrainFacts EnemyBrain::Facts() const {
    BrainFacts facts;
    facts.behaviours = behaviours;
    facts.hurt = !fellBack && damage && damage->hitPoints < startHitPoints * fallBackShare;
    facts.coverNear = coverMap && coverMap->AnyNear(Position(), lastKnown, coverSearchRadius);
    return facts;
}

void EnemyBrain::Think(double now) {
    const bool sawBefore = sees;
    sees = false;
    FpsPlayer* p = FindPlayer(now);
    if (!p || p->restarting) {
        return;
    }
    EnemySight view = sight;
    if (!Calm(current)) {
        view.viewAngle = 360.0f; // a fighting enemy looks every way
    }
    const glm::vec3 eye = Eye();
    const glm::vec3 facing = gameObject().Forward();
    sees = view.Sees(physics, eye, facing, PlayerHead()) || view.Sees(physics, eye, facing, PlayerChest());
    if (sees) {
        lastKnown = PlayerFeet();
        lastSeen = now;
        lostContactRaised = false;
        if (!sawBefore && !Calm(current)) {
            reactionEnds = std::max(reactionEnds, now + double(skill.ReactionSeconds() * kReacquireShare));
        }
        Raise(BrainEvent::Sight, now);
    } else if (!lostContactRaised && now - lastSeen > double(trackSeconds)) {
        lostContactRaised = true;
        Raise(BrainEvent::LostContact, now);
    }
}

void EnemyBrain::NoticeHits(double now) {
    if (!damage) {
        return;
    }
    const bool hit = damage->hitPoints < lastHitPoints;
    lastHitPoints = damage->hitPoints;
    if (!hit || damage->Dead()) {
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
    eventOrigin = from;
    if (!Tracking(now)) {
        lastKnown = from;
        nextRepath = now;
    }
    PassAlarmOn(from);
    Raise(BrainEvent::Hit, now);
}

void EnemyBrain::HearGunfire(glm::vec3 origin) {
    if (!(glm::distance(origin, gameObject().WorldPosition()) <= hearingRange)) {
        return;
    }
    Alarm(origin, true);
}

void EnemyBrain::Alarm(glm::vec3 where, bool passOn) {
    if (current == BrainStateId::Dead || !gameObject().ActiveInHierarchy()) {
        return;
    }
    const FpsWorld* world = FpsWorld::Of(engine());
    if (world && !world->aiEnabled) {
        return;
    }
    const double now = engine().time();
    eventOrigin = where;
    // Still tracking the player: it knows better than a sound does.
    if (!Tracking(now)) {
        lastKnown = where;
        nextRepath = now;
    }
    if (passOn) {
        PassAlarmOn(where);
    }
    Raise(BrainEvent::Sound, now);
}

void EnemyBrain::PassAlarmOn(glm::vec3 where) {
    const GameObject* group = gameObject().parent();
    if (!group) {
        return;
    }
    const glm::vec3 self = Position();
    for (const auto& sibling : group->Children()) {
        EnemyBrain* other = sibling->GetComponent<EnemyBrain>();
        if (other && other != this && Calm(other->current) &&
            glm::distance(other->Position(), self) <= hearingRange) {
            other->Alarm(where, false);
        }
    }
}

void EnemyBrain::Die() {
    ReleaseCover();
    current = BrainStateId::Dead;
    slot = false;
    sees = false;
    crouch = false;
    throwing = false;
    climbing = false;
    ClearIntent();
    agent.Clear();
}

// --- senses and knowledge ------------------------------------------------------------------------

double EnemyBrain::Now() const {
    return engine().time();
}

float EnemyBrain::Random(float low, float high) {
    return engine().Random(RandomSystem::AI).Range(low, std::max(low, high));
}

void EnemyBrain::StartReaction(double now, float seconds) {
    reactionEnds = std::max(reactionEnds, now + double(std::max(seconds, 0.0f)));
}

bool EnemyBrain::Tracking(double now) const {
    return now - lastSeen <= double(trackSeconds);
}

glm::vec3 EnemyBrain::Position() const {
    return gameObject().WorldPosition();
}

float EnemyBrain::DistanceToPlayer() const {
    return glm::distance(Position(), lastKnown);
}

glm::vec3 EnemyBrain::Eye() const {
    return Position() + glm::vec3(0.0f, body ? body->EyeHeight() : kDefaultEyeHeight, 0.0f);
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

bool EnemyBrain::PlayerDown() const {
    return player && player->restarting;
}

float EnemyBrain::PlayerSpeed() const {
    if (!playerMover) {
        return 0.0f;
    }
    const glm::vec3 v = playerMover->velocity();
    return glm::length(glm::vec2(v.x, v.z));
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

// --- actions -------------------------------------------------------------------------------------

bool EnemyBrain::GoTo(glm::vec3 to, float speed, double now) {
    if (!agent.hasRoute() || glm::distance(agent.destination(), to) > 0.01f) {
        agent.SetDestination(navMesh, Position(), to);
        nextRepath = now + double(repathInterval) * 4.0;
    }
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
        resume = current;
        Stand();
        progressCheck = now + kProgressSeconds;
        return true;
    }
    return false;
}

void EnemyBrain::Repath(double now, glm::vec3 to, bool toFiringPosition) {
    // Jittered, so enemies that engaged together do not all repath in the same frame.
    nextRepath = now + double(repathInterval) * double(Random(0.8f, 1.2f));
    routedFor = to;
    const glm::vec3 self = Position();
    agent.SetDestination(navMesh, self, to);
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
    const bool tracking = Tracking(now);
    if (!agent.hasRoute() || now >= nextRepath || glm::distance(to, routedFor) > repathDistance) {
        Repath(now, to, tracking);
    }
    if (FollowRoute(now, skill.SpeedScale() * chaseSpeed)) {
        if (Stuck(now)) {
            nextRepath = now; // try another way next frame
        }
        return true;
    }
    Stand();
    return false;
}

void EnemyBrain::Walk(glm::vec3 target, float speed) {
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
    if (!slot) {
        slot = TakeFireSlot();
    }
    if (!slot || Reacting(now)) {
        fireRequested = false;
        return;
    }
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
    waypoint = int(std::size_t(std::max(waypoint, 0)) % count);
    const glm::vec3 target = waypointGroup->Child(std::size_t(waypoint))->WorldPosition();
    if (GoTo(target, patrolSpeed, now)) {
        return;
    }
    // Arrived (or blocked): pause, then make for the next waypoint.
    pauseUntil = now + double(waypointPause) * double(Random(0.7f, 1.3f));
    waypoint = int((std::size_t(waypoint) + 1) % count);
}

bool EnemyBrain::HasRoute() const {
    return waypointGroup && waypointGroup->ChildCount() > 1;
}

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
    if (chosen < 0) {
        return false;
    }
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
    if (!(length > 1.0f)) {
        return false;
    }
    const glm::vec3 ahead = toPlayer / length;
    const glm::vec3 side = glm::vec3(ahead.z, 0.0f, -ahead.x) * (Random(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f);
    const glm::vec3 wanted = lastKnown - ahead * kFlankRange + side * kFlankSideDistance;
    if (!navMesh) {
        point = wanted;
        return true;
    }
    const NavPoint near = navMesh->NearestPoint(wanted);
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
    const glm::vec3 rungs =
        low + (span > 1e-3f ? across / span * std::min(kRungStandoff, span) : glm::vec3(0.0f));
    std::array<glm::vec3, 4> path = {low, rungs, glm::vec3(rungs.x, high.y, rungs.z), high};
    if (!up) {
        std::reverse(path.begin(), path.end());
    }
    climbed += climbSpeed * engine().deltaTime();
    float left = climbed;
    glm::vec3 at = path.back();
    bool done = true;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const float length = glm::distance(path[i], path[i + 1]);
        if (left < length) {
            at = path[i] + (path[i + 1] - path[i]) * (left / length);
            done = false;
            break;
        }
        left -= length;
    }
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
