#pragma once
// The enemy AI: it fills its EnemyAi intent slot (so `GetComponent<EnemyAi>()` finds it) and the
// enemy's EnemyCharacter carries the intent out.
//
// What the enemy does is its state's (BrainState: patrol, investigate, engage, take cover, peek,
// advance, flank, fall back, search, throw a grenade, climb, dead); this class is what the states
// share: the senses, what the enemy knows of the player, and the actions they are made of (walk,
// stand, aim, fire, crouch, claim cover). Which behaviours the enemy has comes from `behaviours`
// (the level file's list); its skill from EnemySkill.
//
// Sight is checked every thinkInterval (staggered between enemies), not every frame: within the
// view cone and range while calm, all round once fighting. Hearing: the player's gunfire within
// hearingRange; an enemy that is hit or hears shots passes the alarm on to the squad mates within
// hearingRange of itself (once: a passed-on alarm is not passed on again). At most kMaxShooters
// enemies of one group fire at the same time. The first shot after noticing the player comes after
// the skill's reaction time, during which the enemy raises its weapon toward the player.
//
// Shared services it reads: the engine's PhysicsWorld (line of sight), NavMesh (routes; without one
// it walks straight lines), CoverMap (cover points; without one it fights in the open) and FpsWorld
// (the AI switch). The player is the scene's active FpsPlayer, found once and shared with siblings.
#include <glm/glm.hpp>

#include "platform/fps/BrainState.h"
#include "platform/fps/EnemyAi.h"
#include "platform/fps/EnemySight.h"
#include "platform/fps/EnemySkill.h"
#include "platform/fps/NavAgent.h"

namespace s30 {

class CharacterDamage;
class CharacterMover;
class CoverMap;
class EnemyCharacter;
class FpsLook;
class FpsPlayer;
class NavMesh;
class PhysicsWorld;
enum class CoverKind : std::uint8_t;

class EnemyBrain : public EnemyAi {
public:
    // The coarse phase the fine states fall into.
    enum class Mode { Patrol, Alert, Engage, Search, Dead };

    static constexpr int kMaxShooters = 3;

    EnemySkill skill;
    EnemyBehaviours behaviours = kEveryEnemyBehaviour;
    EnemySight sight;
    float hearingRange = 25.0f;
    float thinkInterval = 0.25f;
    float patrolSpeed = 1.6f;
    float investigateSpeed = 2.4f;
    float chaseSpeed = 3.6f;
    float waypointPause = 1.5f;
    float repathInterval = 0.5f;
    float repathDistance = 2.0f;
    float attackRange = 25.0f;
    float trackSeconds = 2.0f;
    float searchSeconds = 6.0f;
    float burstSeconds = 1.3f;
    float shortestBurstPause = 0.9f;
    float longestBurstPause = 1.6f;
    // Below this share of its starting hit points it falls back once.
    float fallBackShare = 0.4f;
    // How far it runs for cover.
    float coverSearchRadius = 14.0f;
    float climbSpeed = 1.2f; // metres per second on a ladder

    BrainStateId state() const { return current; }
    Mode mode() const;
    // Whether the last sight check found the player.
    bool seesPlayer() const { return sees; }
    // Whether it is one of its group's kMaxShooters.
    bool holdsFireSlot() const { return slot; }
    glm::vec3 lastKnownPlayerPosition() const { return lastKnown; }
    // Index of the waypoint it patrols toward.
    int nextWaypoint() const { return waypoint; }
    // The cover point it holds, or -1.
    int coverPoint() const { return cover; }

    // The player's shot from `origin`: alerts the enemy when it is within hearingRange.
    void HearGunfire(glm::vec3 origin);
    // A sound at `where` it notices; `passOn` lets it alarm its squad mates in turn.
    void Alarm(glm::vec3 where, bool passOn);

    // --- staging (the console's `enemy` command sets scenes up with these) -------------------
    // Moves it to `feet` facing `yaw` (degrees about the vertical), dropping its route and intent.
    void PlaceAt(glm::vec3 feet, float yaw);
    // Puts it into `state` at once, believing the player at `believed`, as a transition would: a
    // fighting state as if it had just seen the player there (no reaction time), a peek from the
    // cover it claims. False for `climb` and `dead`, which only the world brings about, and for a
    // dead enemy.
    bool Stage(BrainStateId state, glm::vec3 believed);
    // Whether it decides nothing now: the run's AI switch is off or the enemy is held.
    bool Suspended() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<EnemyBrain>(*this); }

    // Runs once, at the enemy's first activation: finds its body and damage and listens for its death.
    void Awake() override;
    // Runs each time the enemy is switched on (the mission releases it): back on patrol, unaware.
    void OnEnable() override;
    void OnDisable() override;
    // Runs every frame while the enemy is switched on, before its EnemyCharacter carries the intent out.
    void Update() override;

    // --- what the states are made of ---------------------------------------------------------
    double Now() const;
    float Random(float low, float high);
    bool Has(EnemyBehaviour b) const { return s30::Has(behaviours, b); }
    BrainFacts Facts() const;
    // Still taking in what it noticed: it may aim but not fire.
    bool Reacting(double now) const { return now < reactionEnds; }
    void StartReaction(double now, float seconds);
    // Seen within trackSeconds.
    bool Tracking(double now) const;
    double SecondsUnseen(double now) const { return now - lastSeen; }
    glm::vec3 Position() const;
    float DistanceToPlayer() const;
    glm::vec3 PlayerFeet() const;
    glm::vec3 PlayerHead() const;
    glm::vec3 PlayerChest() const;
    glm::vec3 Eye() const;
    bool PlayerDown() const;
    FpsPlayer* Player(double now) { return FindPlayer(now); }
    // The player's view, once found (for what is drawn near it).
    const FpsLook* PlayerView() const { return playerLook; }
    // Where the last event came from (the sound, the shooter).
    glm::vec3 EventOrigin() const { return eventOrigin; }

    // Intent: walk the mesh toward `goal` at `speed`, repathing as it goes; false once there.
    bool GoTo(glm::vec3 goal, float speed, double now);
    // As GoTo, but stops at the first point of the way with a clear shot at the player.
    bool ChaseTo(glm::vec3 goal, double now);
    void Stand();
    void AimAt(glm::vec3 point);
    void LookAround(double since, float baseYaw, double now);
    void NoAim() { hasAimPoint = false; }
    void HoldFire();
    void YieldFireSlot() { slot = false; }
    // Fires in bursts at the player while it holds a fire slot and is past its reaction.
    void Attack(double now);
    void Crouch(bool down) { crouch = down; }
    // Patrol's walk along the route; false while pausing at a waypoint.
    void Patrol(double now);
    void PatrolFromNearestWaypoint();
    bool HasRoute() const;

    // Cover: claims the best point of `kind` for the player's position, releasing the old one.
    bool ClaimCover(CoverKind kind);
    void ReleaseCover();
    glm::vec3 CoverPosition() const;
    // Whether its cover still shields it at crouch height from the player's eye.
    bool CoverHolds() const;
    // A point to the player's side to move round to; false when the mesh has none.
    bool FlankPoint(glm::vec3& point);
    void MarkFallenBack() { fellBack = true; }
    bool GrenadeReady(double now) const;
    // Carries it along the ladder link its route runs over; false once off it.
    bool ClimbLink(double now);
    // The state a climb returns to.
    BrainStateId AfterClimb() const { return resume; }
    void ThrowGrenade(double now);

    // Scratch the current state may keep: set on entering it.
    double stateSince = 0.0;
    double stateUntil = 0.0;
    double phaseUntil = 0.0;
    glm::vec3 goal{0.0f};
    float baseYaw = 0.0f;
    bool flag = false;

private:
    void Think(double now);
    void NoticeHits(double now);
    void Raise(BrainEvent event, double now);
    void Switch(BrainStateId next, double now, bool force = false);
    void PassAlarmOn(glm::vec3 where);
    void Die();

    FpsPlayer* FindPlayer(double now);
    bool Stuck(double now);
    bool TakeFireSlot() const;
    float PlayerSpeed() const;
    void Walk(glm::vec3 target, float speed);
    void ClearIntent();
    void Repath(double now, glm::vec3 to, bool toFiringPosition);
    // Walks the route on at `speed`; at a ladder it sets up the climb. False once at the route's end.
    bool FollowRoute(double now, float speed);

    CharacterDamage* damage = nullptr;
    EnemyCharacter* body = nullptr;
    const PhysicsWorld* physics = nullptr;
    const NavMesh* navMesh = nullptr;
    CoverMap* coverMap = nullptr;
    FpsPlayer* player = nullptr;
    FpsLook* playerLook = nullptr;
    CharacterMover* playerMover = nullptr;

    BrainStateId current = BrainStateId::Patrol;
    BrainStateId resume = BrainStateId::Chase;
    bool climbPending = false;
    glm::vec3 climbFrom{0.0f};
    glm::vec3 climbTo{0.0f};
    float climbed = 0.0f; // metres along the climb's path
    NavAgent agent;
    int waypoint = 0;
    int cover = -1;
    bool sees = false;
    bool slot = false;
    bool fellBack = false;
    bool lostContactRaised = false;
    glm::vec3 lastKnown{0.0f};
    glm::vec3 eventOrigin{0.0f};
    glm::vec3 routedFor{0.0f};
    glm::vec3 progressFrom{0.0f};
    float startHitPoints = 0.0f;
    float lastHitPoints = 0.0f;
    double nextThink = 0.0;
    double pauseUntil = 0.0;
    double reactionEnds = 0.0;
    double lastSeen = 0.0;
    double burstEnds = 0.0;
    double burstPauseEnds = 0.0;
    double nextRepath = 0.0;
    double nextPlayerSearch = 0.0;
    double progressCheck = 0.0;
    double nextGrenade = 0.0;
};

} // namespace s30
