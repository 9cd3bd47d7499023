/*
 * Decides what an enemy does from what it senses. Each frame Update compares hit points with the
 * last frame's, runs a sight check when the think timer is due, then lets the current state name
 * the next one. Sights, sounds, hits and lost contact go through Raise, which asks the current
 * state how it reacts; both paths end in Switch, while death comes through a listener and bypasses
 * it. What the senses learn is kept in lastKnown and lastSeen, which states and actions read.
 * OnEnable must run before the first Update, since it fetches the services and resets the timers.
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
#include "platform/level/NavMesh.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30 {

using namespace enemy_brain;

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
    // Any state not named above, climbing included, reads as Alert until reactionEnds has passed
    // and as Engage after that.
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
    // There has been no contact to lose yet; the first sighting clears this, and only then can
    // LostContact be raised.
    lostContactRaised = true;
    cover = -1;
    // So far in the past that Tracking is false until the first sighting.
    lastSeen = kNever;
    pauseUntil = reactionEnds = burstEnds = burstPauseEnds = nextRepath = nextGrenade = 0.0;
    // Hit points at this moment are the base for falling back: with 100 here and a fallBackShare
    // of 0.4, the enemy counts as hurt below 40.
    startHitPoints = lastHitPoints = damage ? damage->hitPoints : 0.0f;
    // Staggered, so a group's sight checks spread over the frames of one interval.
    nextThink = now + double(thinkInterval) * double(engine().Random(RandomSystem::AI).Value());
    // Forced, because current may already be the chosen state (it is initialised to Patrol) and
    // Switch would otherwise return before calling Enter.
    Switch(damage && damage->Dead()      ? BrainStateId::Dead
           : Has(EnemyBehaviour::Patrol) ? BrainStateId::Patrol
                                         : BrainStateId::Idle,
           now, true);
}

void EnemyBrain::OnDisable() {
    // At a scene unload the cover map may already be gone; ask for it again rather than trust the
    // pointer taken at OnEnable.
    coverMap = engine().Get<CoverMap>();
    ReleaseCover();
}

void EnemyBrain::Update() {
    if (current == BrainStateId::Dead) {
        return;
    }
    // Only the trigger is let go here; the move target and the aim point stay as they were.
    if (Suspended() || engine().deltaTime() <= 0.0f) {
        fireRequested = false;
        return;
    }
    const double now = engine().time();
    NoticeHits(now);
    if (now >= nextThink) {
        // The floor keeps a thinkInterval of zero from scheduling checks with no gap. With 0.25
        // and a check due at 10.00, running at 10.02 makes the next one due at 10.25; running at
        // 11.00 makes it 11.25.
        const double interval = std::max(double(thinkInterval), 1.0 / 60.0);
        // Keep the stagger; after a long stop start again from now rather than catching up.
        nextThink = now - nextThink < interval ? nextThink + interval : now + interval;
        Think(now);
    }
    // NoticeHits and Think can both switch the state, so it is tested again before the state runs.
    if (current == BrainStateId::Dead) {
        return;
    }
    // For trackSeconds after the last sighting lastKnown follows the player's real position, even
    // with sees false; after that it stays where it was.
    if (!Calm(current) && player && Tracking(now)) {
        lastKnown = PlayerFeet(); // it keeps track of a player just out of view
    }
    const BrainStateId next = BrainStateOf(current).Update(*this, now);
    // The state's walking may have reached a ladder (FollowRoute sets climbPending). The climb
    // then overrides the state the update asked for, and climbed starts at zero because ClimbLink
    // adds to it every frame.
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
    // These three states work from a claimed cover point; entering any other frees it for squad
    // mates.
    if (next != BrainStateId::TakeCover && next != BrainStateId::Peek && next != BrainStateId::ThrowGrenade) {
        ReleaseCover();
    }
    if (Calm(next) || next == BrainStateId::Dead) {
        slot = false;
    }
    current = next;
    stateSince = now;
    // Both timers start out expired and the scratch is reset before Enter runs, so whatever Enter
    // sets survives.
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
    // Only going from calm to fighting costs reaction time; a hit halves it, so 0.6 s becomes 0.3
    // s. It is set before Switch so that the new state's Enter already finds the enemy reacting.
    if (Calm(before) && !Calm(next) && next != BrainStateId::Dead) {
        StartReaction(now, skill.ReactionSeconds() * (event == BrainEvent::Hit ? kHitReactionShare : 1.0f));
    }
    Switch(next, now);
}

BrainFacts EnemyBrain::Facts() const {
    BrainFacts facts;
    facts.behaviours = behaviours;
    // Once fellBack is set, hurt stays false, which limits falling back to once per activation.
    facts.hurt = !fellBack && damage && damage->hitPoints < startHitPoints * fallBackShare;
    facts.coverNear = coverMap && coverMap->AnyNear(Position(), lastKnown, coverSearchRadius);
    return facts;
}

void EnemyBrain::Think(double now) {
    const bool sawBefore = sees;
    // Cleared before the early return, so an enemy with no player to look at, or one who is
    // restarting, counts as seeing nothing.
    sees = false;
    FpsPlayer* p = FindPlayer(now);
    if (!p || p->restarting) {
        return;
    }
    // A copy, so that the all-round view of a fighting enemy does not stick in the configured
    // sight.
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
        // Tested before Raise changes the state: a calm enemy gets its full reaction from Raise,
        // while one already fighting gets this shorter one when the player reappears.
        if (!sawBefore && !Calm(current)) {
            reactionEnds = std::max(reactionEnds, now + double(skill.ReactionSeconds() * kReacquireShare));
        }
        Raise(BrainEvent::Sight, now);
    } else if (!lostContactRaised && now - lastSeen > double(trackSeconds)) {
        // Raised once per loss; the next sighting arms it again.
        lostContactRaised = true;
        Raise(BrainEvent::LostContact, now);
    }
}

void EnemyBrain::NoticeHits(double now) {
    if (!damage) {
        return;
    }
    const bool hit = damage->hitPoints < lastHitPoints;
    // Updated before the return, so each loss is noticed once and a rise in hit points just moves
    // the base. Death is left to the listener set in Awake.
    lastHitPoints = damage->hitPoints;
    if (!hit || damage->Dead()) {
        return;
    }
    glm::vec3 from;
    if (damage->lastAttacker) {
        from = damage->lastAttacker->WorldPosition();
    } else {
        // With no known attacker, a hit direction of (0, 0, 2) puts the shooter 10 m toward -z. A
        // zero direction cannot be normalised, so the shooter is then taken to be behind the
        // enemy.
        const glm::vec3 d = damage->lastHitDirection;
        const float length = glm::length(d);
        const glm::vec3 back = length > 1e-6f ? -d / length : -gameObject().Forward();
        from = gameObject().WorldPosition() + back * kUnseenShooterDistance;
    }
    eventOrigin = from;
    // While tracking, the enemy's own knowledge beats a guess from the hit. Otherwise the chase is
    // made to plan a new route at once.
    if (!Tracking(now)) {
        lastKnown = from;
        nextRepath = now;
    }
    PassAlarmOn(from);
    Raise(BrainEvent::Hit, now);
}

void EnemyBrain::HearGunfire(glm::vec3 origin) {
    // Negating the comparison also rejects a distance that is not a number.
    if (!(glm::distance(origin, gameObject().WorldPosition()) <= hearingRange)) {
        return;
    }
    Alarm(origin, true);
}

void EnemyBrain::Alarm(glm::vec3 where, bool passOn) {
    if (current == BrainStateId::Dead || !gameObject().ActiveInHierarchy()) {
        return;
    }
    if (Suspended()) {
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

// The squad is whatever shares this object's parent. Alarming with passOn false ends the chain
// after one hop: with a range of 25 m, a mate 20 m away is told, but one 40 m away is not told
// through that mate.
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

// Does its own clean-up instead of using Switch, so the Dead state's Enter is not called. Freeing
// the cover and the fire slot lets squad mates take them.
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

// Reactions overlap rather than add up: a later, shorter one never brings the first shot forward.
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
    // Horizontal speed only, so jumping or falling does not count.
    return glm::length(glm::vec2(v.x, v.z));
}

// The result is kept until the next OnEnable. While there is none, the scene is searched at most
// once per kPlayerSearchInterval and calls in between return null.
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
        // Either may be null; PlayerHead then falls back to a fixed height and PlayerSpeed to
        // zero.
        playerLook = player->gameObject().GetComponent<FpsLook>();
        playerMover = player->gameObject().GetComponent<CharacterMover>();
    }
    return player;
}

} // namespace s30
