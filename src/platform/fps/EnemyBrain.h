#pragma once
// The enemy AI: it fills its EnemyAi intent slot (so `GetComponent<EnemyAi>()` finds it) and the
// enemy's EnemyCharacter carries the intent out.
//
// Modes:
//  - Patrol: walks its waypoint group in turn (placed on waypoint 0, it sets off for waypoint 1),
//    pausing briefly at each and looping.
//  - Alert: it has noticed the player (in sight), heard the player's gunfire within hearingRange, or
//    been hit; it stands and turns toward the cause for its reaction time.
//  - Engage: it hunts the player. In sight and within attackRange it stands and fires in bursts;
//    otherwise it walks the navigation mesh to a firing position with a clear line to the player,
//    repathing every repathInterval or when the player has moved more than repathDistance. It keeps
//    track of the player for trackSeconds after losing sight, then goes to where it last knew the
//    player to be.
//  - Search: at that place it looks round for searchSeconds, then patrols again from the nearest
//    waypoint.
//  - Dead: from its death on, every intent is cleared and it does nothing more.
//
// Sight is checked every thinkInterval (staggered between enemies), not every frame: within the
// view cone and range while patrolling, alerted or searching, all round once engaged. At most
// kMaxShooters enemies of one group fire at the same time; the others keep their positions. Only
// the reaction time and the shot spread follow `difficulty` (EnemyDifficulty). While the run's AI
// switch is off, or the clock stands, it decides nothing and holds fire. Switched off it costs
// nothing; switched on again it starts afresh on patrol.
//
// Shared services it reads: the engine's PhysicsWorld (line of sight), NavMesh (routes; without one
// it walks straight lines) and FpsWorld (the AI switch). The player is the scene's active FpsPlayer,
// found once and shared with the enemy's siblings.
#include <glm/glm.hpp>

#include "platform/fps/EnemyAi.h"
#include "platform/fps/EnemySight.h"
#include "platform/fps/NavAgent.h"

namespace s30 {

class CharacterDamage;
class CharacterMover;
class EnemyCharacter;
class FpsLook;
class FpsPlayer;
class NavMesh;
class PhysicsWorld;

class EnemyBrain : public EnemyAi {
public:
    enum class Mode { Patrol, Alert, Engage, Search, Dead };

    static constexpr int kMaxShooters = 3;

    // 1 (mission 1) to 30 (mission 30); values outside count as the nearest end.
    int difficulty = 1;
    EnemySight sight;
    float hearingRange = 25.0f;
    float thinkInterval = 0.25f;
    float patrolSpeed = 1.6f;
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

    Mode mode() const { return state; }
    // Whether the last sight check found the player.
    bool seesPlayer() const { return sees; }
    // Whether it is one of its group's kMaxShooters.
    bool holdsFireSlot() const { return slot; }
    glm::vec3 lastKnownPlayerPosition() const { return lastKnown; }
    // Index of the waypoint it patrols toward.
    int nextWaypoint() const { return waypoint; }

    // The player's shot from `origin`: alerts the enemy when it is within hearingRange.
    void HearGunfire(glm::vec3 origin);
    // Puts the enemy on alert toward `where`; it acts after `reactionSeconds`. An engaged enemy that
    // has lost track of the player heads for `where` instead.
    void Alert(glm::vec3 where, float reactionSeconds);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<EnemyBrain>(*this); }

    // Runs once, at the enemy's first activation: finds its body and damage and listens for its death.
    void Awake() override;
    // Runs each time the enemy is switched on (the mission releases it): back on patrol, unaware.
    void OnEnable() override;
    // Runs every frame while the enemy is switched on, before its EnemyCharacter carries the intent out.
    void Update() override;

private:
    void Think(double now);
    void NoticeHits(double now);
    void UpdatePatrol(double now);
    void UpdateAlert(double now);
    void UpdateEngage(double now);
    void UpdateSearch(double now);
    void Attack(double now, float distance);
    void Route(double now, bool tracking);
    void BeginSearch(double now);
    void Die();

    FpsPlayer* FindPlayer(double now);
    bool Stuck(double now);
    bool TakeFireSlot() const;
    int NearestWaypoint() const;
    glm::vec3 Eye() const;
    glm::vec3 PlayerFeet() const;
    glm::vec3 PlayerHead() const;
    glm::vec3 PlayerChest() const;
    float PlayerSpeed() const;
    float Reaction() const;
    void Walk(glm::vec3 target, float speed);
    void Stand();
    void ClearIntent();

    CharacterDamage* damage = nullptr;
    EnemyCharacter* body = nullptr;
    const PhysicsWorld* physics = nullptr;
    const NavMesh* navMesh = nullptr;
    FpsPlayer* player = nullptr;
    FpsLook* playerLook = nullptr;
    CharacterMover* playerMover = nullptr;

    Mode state = Mode::Patrol;
    NavAgent agent;
    int waypoint = 0;
    bool sees = false;
    bool slot = false;
    glm::vec3 lastKnown{0.0f};
    glm::vec3 routedFor{0.0f};
    glm::vec3 progressFrom{0.0f};
    float lastHitPoints = 0.0f;
    float searchYaw = 0.0f;
    double nextThink = 0.0;
    double pauseUntil = 0.0;
    double alertEnds = 0.0;
    double lastSeen = 0.0;
    double readyToFire = 0.0;
    double burstEnds = 0.0;
    double burstPauseEnds = 0.0;
    double nextRepath = 0.0;
    double searchEnds = 0.0;
    double nextPlayerSearch = 0.0;
    double progressCheck = 0.0;
};

} // namespace s30
