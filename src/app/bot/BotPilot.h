#pragma once
// The bot's decisions, one frame at a time, written only into the FPS framework's input component
// (move, look, fire, zoom, reload, weapon selection, crouch, sprint, jump): it never moves an object
// or deals damage itself.
//
// It knows where the current group's enemies are. It walks the navigation mesh toward the nearest
// living one (by walking distance), or fights the nearest one in sight: it turns toward the enemy's
// head (its chest when only that shows) at a bounded rate, holds zoom, and fires only while the ray
// through the centre of the view would land on a living enemy's hit box within reach, the distance
// from which the rounds it can spare on this enemy can be expected to bring it down. Healthy and in
// no hurry, it walks up to within headshot range and fires at the head alone. In a fight it stops
// advancing and strafes, which makes it harder to hit. When hurt it crouches while reloading, and
// fights crouched where the enemy stays in sight. Out of a fight it reloads half-empty magazines and
// draws the best held weapon. As the clock runs short for the enemies left it pushes: it sprints to
// every target, fights on the move and never crouches.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "app/bot/BotAim.h"
#include "app/bot/BotRoute.h"

namespace s30 {

class CharacterDamage;
class Engine;
class FpsInput;
class FpsLook;
class FpsPlayer;
class GameObject;
class GameUI;
class NavMesh;
class PhysicsWorld;
class Weapon;
class WeaponInventory;
struct WeaponSpec;

class BotPilot {
public:
    // The fastest the bot turns its view, in degrees per second.
    static constexpr float kTurnRate = 240.0f;
    // Below these hit points the bot takes cover while it reloads.
    static constexpr float kHurtHitPoints = 50.0f;

    explicit BotPilot(Engine& engine);

    // One refill of `input`: every input is written, so nothing of a previous refill step lingers.
    void Fill(FpsInput& input);
    // Forgets the scene it played in (it is being unloaded).
    void Reset();

private:
    struct Enemy {
        GameObject* object = nullptr;
        const CharacterDamage* damage = nullptr;
        const GameObject* head = nullptr;
        const GameObject* torso = nullptr;
        bool visible = false;
        float pathLength = 0.0f;
    };
    struct Frame {
        double now = 0.0;
        float dt = 0.0f;
        glm::vec3 feet{0.0f};
        glm::vec3 eye{0.0f};
        BotAim::Angles view;
        const Weapon* weapon = nullptr;
        const WeaponSpec* spec = nullptr;
        bool push = false;
        bool anyVisible = false;
    };

    // What the bot makes of its target this frame.
    struct Sight {
        float range = 0.0f;
        bool head = false;
        bool body = false;
        bool seen = false;
        glm::vec3 mark{0.0f};
        float distance = 0.0f;
        // How far off it may fight this enemy with the rounds it can spare.
        float reach = 0.0f;
        // Closing in to fire at the head only.
        bool headHunt = false;
    };

    bool Bind(FpsInput& input);
    void RefreshEnemies();
    bool Alive(const Enemy& enemy) const;
    bool Clear(glm::vec3 from, const GameObject* part, float range) const;
    // Whether its head or its chest is in sight.
    bool Visible(const Enemy& enemy, glm::vec3 eye, float range) const;
    void MeasurePaths(const Frame& f);
    void Scan(Frame& f);
    int ChooseTarget(const Frame& f) const;
    bool Pushing(int enemiesLeft) const;

    Sight Look(const Frame& f, const Enemy& target, int enemiesLeft) const;
    glm::vec3 AimPoint(const Frame& f, const Enemy& target, const Sight& sight, glm::vec3 direction) const;
    // Strafing and crouching in a fight; returns whether to crouch.
    bool Manoeuvre(const Frame& f, const Enemy& target, const Sight& sight, bool reloading,
                   glm::vec3& direction, bool& moving);
    glm::vec3 Steer(const Frame& f, const Enemy& target, bool& moving);
    glm::vec3 Strafe(const Frame& f, glm::vec3 toTarget);
    void Unstick(const Frame& f, bool moving, glm::vec3& direction, FpsInput& input);
    void SelectWeapon(const Frame& f, bool fighting, FpsInput& input);
    // Every round of every held weapon.
    int RoundsLeft() const;
    // Whether the ray lands on a living enemy's hit box (its head, if `headOnly`) within `range`.
    bool WouldHit(glm::vec3 eye, glm::vec3 direction, float range, bool headOnly) const;

    Engine& engine;
    FpsInput* boundInput = nullptr;
    FpsPlayer* player = nullptr;
    FpsLook* look = nullptr;
    WeaponInventory* inventory = nullptr;
    const GameUI* hud = nullptr;
    const NavMesh* navMesh = nullptr;
    const PhysicsWorld* physics = nullptr;

    const GameObject* group = nullptr;
    std::vector<Enemy> enemies;
    int target = -1;
    // The enemies looked for and measured last, in turn.
    std::size_t nextScanned = 0;
    std::size_t nextMeasured = 0;

    BotRoute route;
    int routedTarget = -1;
    double nextRepath = 0.0;

    float strafeSign = 1.0f;
    double nextStrafeTurn = 0.0;

    glm::vec3 progressFrom{0.0f};
    double nextProgressCheck = 0.0;
    double unstickUntil = 0.0;
    glm::vec3 unstickDirection{0.0f};
    bool jumpNext = false;

    bool selectedLastFrame = false;
    uint64_t unsticks = 0;
};

} // namespace s30
