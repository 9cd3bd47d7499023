#include "app/bot/BotPilot.h"

#include <algorithm>
#include <array>
#include <cmath>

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

namespace {

// How many enemies the bot looks for each frame.
constexpr std::size_t kScansPerFrame = 2;
constexpr double kRepathInterval = 0.5;
// Off the route by more than this, the bot plans again at once.
constexpr float kOffRoute = 1.5f;
// Closer than this (walking) to an enemy out of sight, the bot already looks where it will appear.
constexpr float kPreAimDistance = 15.0f;
// A way the bot cannot find counts this much longer, so reachable enemies come first.
constexpr float kUnreachablePenalty = 60.0f;
// Another enemy in sight takes over only when it is this much nearer than the one being fought.
constexpr float kSwitchShare = 0.6f;
// Walking distances within this of each other count as the same, so the target does not flicker.
constexpr float kTargetHysteresis = 5.0f;
// Rounds are shared out with a margin, as a kill may take more than the rounds it should; and an
// enemy just past the reach (it walks) is still fired at.
constexpr float kRoundsShare = 0.6f;
constexpr float kReachSlack = 1.0f;
// Zoom only helps beyond arm's length.
constexpr float kZoomDistance = 5.0f;
constexpr double kStrafeSeconds = 1.1;
constexpr float kStrafeLookAhead = 1.5f;
// Moving less than this in one progress check means the bot is stuck on something.
constexpr double kProgressSeconds = 0.8;
constexpr float kProgressDistance = 0.35f;
constexpr double kUnstickSeconds = 0.6;
constexpr float kCrouchedEyeHeight = 0.9f;
// The clock is short when it leaves less than this per enemy (plus a margin) to walk and fight.
constexpr int kSecondsPerEnemy = 12;
constexpr int kSecondsMargin = 25;

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

glm::vec3 FlatDirection(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = Flat(to - from);
    const float length = glm::length(d);
    return length > 1e-4f ? d / length : glm::vec3(0.0f);
}

void ClearInputs(FpsInput& in) {
    in.fireHeld = false;
    in.firePressed = false;
    in.zoomHeld = false;
    in.zoomPressed = false;
    in.reloadPressed = false;
    in.jumpPressed = false;
    in.jumpHeld = false;
    in.crouchHeld = false;
    in.sprintHeld = false;
    in.selectNextWeaponPressed = false;
    in.selectPreviousWeaponPressed = false;
    in.selectWeaponPressed.fill(false);
    in.toggleCameraPressed = false;
    in.grenadePressed = false;
    in.moveX = 0.0f;
    in.moveY = 0.0f;
    in.lookX = 0.0f;
    in.lookY = 0.0f;
}

const GameObject* FindPart(const GameObject& o, BodyRegion region) {
    if (const auto* part = o.GetComponent<HitLocation>(); part && part->region == region) {
        return &o;
    }
    for (const auto& child : o.Children()) {
        if (const GameObject* found = FindPart(*child, region)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* FindActive(const Engine& engine) {
    T* found = nullptr;
    engine.ForEachObject([&found](GameObject& o) {
        if (!found && o.ActiveInHierarchy()) {
            found = o.GetComponent<T>();
        }
    });
    return found;
}

float PathLength(const NavMesh* mesh, glm::vec3 from, glm::vec3 to) {
    const float straight = glm::distance(Flat(from), Flat(to));
    if (!mesh) {
        return straight;
    }
    const NavPath path = mesh->FindPath(from, to);
    if (path.corners.size() < 2) {
        return straight + kUnreachablePenalty;
    }
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        length += glm::distance(Flat(path.corners[i - 1]), Flat(path.corners[i]));
    }
    if (!path.complete) {
        length += glm::distance(Flat(path.corners.back()), Flat(to)) + kUnreachablePenalty;
    }
    return length;
}

} // namespace

BotPilot::BotPilot(Engine& e) : engine(e) {}

void BotPilot::Reset() {
    boundInput = nullptr;
    player = nullptr;
    look = nullptr;
    inventory = nullptr;
    hud = nullptr;
    physics = nullptr;
    group = nullptr;
    enemies.clear();
    target = -1;
    route.Clear();
    routedTarget = -1;
    nextScanned = nextMeasured = 0;
    nextRepath = nextStrafeTurn = nextProgressCheck = unstickUntil = 0.0;
    jumpNext = false;
    selectedLastFrame = false;
}

bool BotPilot::Bind(FpsInput& input) {
    if (boundInput != &input) {
        Reset();
        boundInput = &input;
        GameObject& body = input.gameObject();
        player = body.GetComponent<FpsPlayer>();
        look = body.GetComponent<FpsLook>();
        inventory = body.GetComponentInChildren<WeaponInventory>();
        hud = FindActive<GameUI>(engine);
        // The run's shared mesh; loading it here only happens when nothing else has yet.
        navMesh = LoadMissionNavMesh(engine);
    }
    physics = engine.Get<PhysicsWorld>();
    return player && look && inventory && physics;
}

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
    if (distance > range || distance < 1e-3f) {
        return distance < 1e-3f;
    }
    RaycastHit hit;
    if (!physics->Raycast(from, d, distance + 0.3f, FpsLayers::kPlayerShotMask, hit) || !hit.object) {
        return true;
    }
    // Any living enemy's hit box in the way is as good a shot.
    const auto* location = hit.object->GetComponent<HitLocation>();
    const CharacterDamage* owner = location ? location->characterDamage() : nullptr;
    return owner && owner->hitPoints > 0.0f;
}

bool BotPilot::Visible(const Enemy& e, glm::vec3 eye, float range) const {
    return Clear(eye, e.head, range) || Clear(eye, e.torso, range);
}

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
    for (std::size_t k = 0; k < kScansPerFrame && k < enemies.size(); ++k) {
        nextScanned = (nextScanned + 1) % enemies.size();
        Enemy& e = enemies[nextScanned];
        e.visible = Alive(e) && Visible(e, f.eye, range);
    }
    f.anyVisible =
        std::any_of(enemies.begin(), enemies.end(), [this](const Enemy& e) { return e.visible && Alive(e); });
}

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
    if (target >= 0 && target != best && Alive(enemies[std::size_t(target)]) &&
        enemies[std::size_t(target)].pathLength < enemies[std::size_t(best)].pathLength + kTargetHysteresis) {
        return target;
    }
    return best;
}

bool BotPilot::Pushing(int enemiesLeft) const {
    if (!hud || !hud->time) {
        return false;
    }
    const std::optional<int> left = HudText::SecondsLeft(hud->time->text);
    return left && *left < kSecondsMargin + kSecondsPerEnemy * enemiesLeft;
}

int BotPilot::RoundsLeft() const {
    int rounds = 0;
    for (std::size_t i = 0; i < inventory->weapons.size(); ++i) {
        if (const Weapon* w = inventory->weapons[i]; w && inventory->IsHeld(int(i))) {
            rounds += w->magazineRounds + w->spareAmmunition;
        }
    }
    return rounds;
}

bool BotPilot::WouldHit(glm::vec3 eye, glm::vec3 direction, float range) const {
    RaycastHit hit;
    if (!(range > 0.0f) || !physics->Raycast(eye, direction, range, FpsLayers::kPlayerShotMask, hit) ||
        !hit.object) {
        return false;
    }
    const auto* location = hit.object->GetComponent<HitLocation>();
    const CharacterDamage* owner = location ? location->characterDamage() : nullptr;
    return owner && owner->hitPoints > 0.0f;
}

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
    moving = glm::dot(direction, direction) > 0.0f;
    return direction;
}

glm::vec3 BotPilot::Strafe(const Frame& f, glm::vec3 toTarget) {
    if (f.now >= nextStrafeTurn) {
        strafeSign = -strafeSign;
        nextStrafeTurn = f.now + kStrafeSeconds;
    }
    const glm::vec3 side = glm::vec3(toTarget.z, 0.0f, -toTarget.x) * strafeSign;
    if (navMesh) {
        const NavRaycastHit walk = navMesh->Raycast(f.feet, f.feet + side * kStrafeLookAhead);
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
    if (!moving || f.now >= nextProgressCheck) {
        const bool stuck = moving && glm::dot(direction, direction) > 0.0f &&
                           glm::distance(Flat(f.feet), Flat(progressFrom)) < kProgressDistance;
        progressFrom = f.feet;
        nextProgressCheck = f.now + kProgressSeconds;
        if (stuck) {
            // Jump and side-step, alternating sides, then plan afresh from wherever that leads.
            const float side = (++unsticks % 2 == 0) ? 1.0f : -1.0f;
            unstickDirection =
                glm::normalize(glm::vec3(direction.z * side, 0.0f, -direction.x * side) - direction * 0.5f);
            unstickUntil = f.now + kUnstickSeconds;
            jumpNext = true;
            route.Clear();
            direction = unstickDirection;
        }
    }
}

void BotPilot::SelectWeapon(const Frame& f, bool fighting, FpsInput& in) {
    const bool canFire = f.weapon && f.weapon->magazineRounds > 0 && !f.weapon->reloading();
    if (fighting && canFire) {
        selectedLastFrame = false;
        return;
    }
    constexpr std::size_t kSlots = FpsInput::kDirectSelections;
    std::array<const WeaponSpec*, kSlots> specs{};
    std::array<bool, kSlots> held{};
    const std::size_t count = std::min(inventory->weapons.size(), kSlots);
    for (std::size_t i = 0; i < count; ++i) {
        const Weapon* w = inventory->weapons[i];
        specs[i] = w ? &w->spec : nullptr;
        // A weapon with nothing left to fire is no choice.
        held[i] = w && inventory->IsHeld(int(i)) && w->magazineRounds + w->spareAmmunition > 0;
    }
    const int best = WeaponChoice::Best(std::span(specs.data(), count), std::span(held.data(), count));
    // The inventory acts on a fresh press, so the key goes down only every other frame.
    if (best >= 0 && best != inventory->currentWeapon() && !selectedLastFrame) {
        in.selectWeaponPressed[std::size_t(best)] = true;
        selectedLastFrame = true;
        return;
    }
    selectedLastFrame = false;
}

BotPilot::Sight BotPilot::Look(const Frame& f, const Enemy& t, int enemiesLeft) const {
    Sight s;
    s.range = f.spec ? f.spec->range : 80.0f;
    s.head = Clear(f.eye, t.head, s.range);
    s.body = Clear(f.eye, t.torso, s.range);
    s.seen = s.head || s.body;
    // The head where it shows, else the chest.
    s.mark = s.head ? t.head->WorldPosition() : t.torso->WorldPosition();
    s.distance = glm::distance(f.eye, t.head->WorldPosition());
    // There is no more ammunition than the player starts with, so rounds are shared out between the
    // enemies left, and the bot fights only from where that share can be expected to do, counting
    // only the parts that show from behind cover.
    const float share = kRoundsShare * float(RoundsLeft()) / float(enemiesLeft);
    s.reach = f.spec && s.seen ? WeaponChoice::Reach(*f.spec, t.damage->hitPoints, share, s.head, s.body)
                               : WeaponChoice::kPointBlank;
    return s;
}

glm::vec3 BotPilot::AimPoint(const Frame& f, const Enemy& t, const Sight& s, glm::vec3 direction) const {
    if (s.seen) {
        return s.mark;
    }
    if (route.Remaining(f.feet) < kPreAimDistance) {
        return t.head->WorldPosition();
    }
    // Along the way, level.
    const glm::vec3 ahead = f.feet + direction;
    if (glm::distance(Flat(ahead), Flat(f.eye)) < 1e-3f) {
        return f.eye + BotAim::Direction(f.view);
    }
    return {ahead.x, f.eye.y, ahead.z};
}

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

void BotPilot::Fill(FpsInput& in) {
    ClearInputs(in);
    if (!Bind(in)) {
        return;
    }
    // A stopped clock (pause, results) or a dead player: hands off.
    if (engine.timeScale() <= 0.0f || player->restarting) {
        return;
    }
    RefreshEnemies();
    const int enemiesLeft =
        int(std::count_if(enemies.begin(), enemies.end(), [this](const Enemy& e) { return Alive(e); }));
    if (enemiesLeft == 0) {
        return;
    }

    Frame f;
    f.now = engine.time();
    f.dt = engine.deltaTime();
    f.feet = player->gameObject().WorldPosition();
    f.eye = look->ViewPosition();
    f.view = BotAim::Of(look->ViewForward());
    f.weapon = inventory->current();
    f.spec = f.weapon ? &f.weapon->spec : nullptr;
    f.push = Pushing(enemiesLeft);
    MeasurePaths(f);
    Scan(f);
    target = ChooseTarget(f);
    if (target < 0) {
        return;
    }
    const Enemy& t = enemies[std::size_t(target)];
    const Sight s = Look(f, t, enemiesLeft);
    const bool reloading = f.weapon && (f.weapon->reloading() || f.weapon->magazineRounds <= 0);
    bool moving = false;
    glm::vec3 direction = Steer(f, t, moving);

    const float degreesPerUnit = look->degreesPerLookUnit;
    const glm::vec2 lookInput = BotAim::LookInput(f.view, BotAim::Of(AimPoint(f, t, s, direction) - f.eye),
                                                  kTurnRate * f.dt, degreesPerUnit);
    in.lookX = lookInput.x;
    in.lookY = lookInput.y;
    const BotAim::Angles turned = BotAim::Turned(f.view, lookInput, degreesPerUnit);

    // Fire only while the centre of the view lands on a living enemy within reach (the same reach
    // holds for any enemy the view crosses); pushed for time, the bot fires at any range.
    const float fireRange = f.push ? s.range : std::min(s.range, s.reach + kReachSlack);
    in.fireHeld = !reloading && WouldHit(f.eye, BotAim::Direction(turned), fireRange);
    in.zoomHeld = s.seen && s.distance > kZoomDistance && !reloading;

    const bool crouch = Manoeuvre(f, t, s, reloading, direction, moving);
    Unstick(f, moving, direction, in);
    in.crouchHeld = crouch;
    if (!reloading && !f.anyVisible && f.weapon && f.weapon->spareAmmunition > 0 &&
        f.weapon->magazineRounds < f.weapon->spec.magazineSize / 2) {
        in.reloadPressed = true;
    }
    SelectWeapon(f, s.seen, in);

    // The body turns with the view before it moves, so the stick is taken against the new heading.
    const glm::vec3 forward = Flat(BotAim::Direction({turned.yaw, 0.0f}));
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    in.moveX = glm::dot(direction, right);
    in.moveY = glm::dot(direction, forward);
    in.sprintHeld = !crouch && in.moveY > 0.7f && (!s.seen || f.push);
}

} // namespace s30
