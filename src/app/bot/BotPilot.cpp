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

bool BotPilot::WouldHit(glm::vec3 eye, glm::vec3 direction, float range, bool headOnly) const {
    RaycastHit hit;
    if (!(range > 0.0f) || !physics->Raycast(eye, direction, range, FpsLayers::kPlayerShotMask, hit) ||
        !hit.object) {
        return false;
    }
    const auto* location = hit.object->GetComponent<HitLocation>();
    const CharacterDamage* owner = location ? location->characterDamage() : nullptr;
    return owner && owner->hitPoints > 0.0f && (!headOnly || location->region == BodyRegion::Head);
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
    // Healthy and in no hurry, the bot walks up for a headshot, which only counts from close by.
    s.headHunt = s.head && !f.push && player->hitPoints >= kHeadHuntHitPoints;
    if (s.headHunt) {
        s.reach = std::min(s.reach, kHeadShotDistance);
    }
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
    const float fireRange =
        f.push ? s.range : std::min(s.range, s.headHunt ? s.reach : s.reach + kReachSlack);
    in.fireHeld = !reloading && WouldHit(f.eye, BotAim::Direction(turned), fireRange, s.headHunt);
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
    in.sprintHeld = !crouch && in.moveY > 0.7f && (!s.seen || f.push || s.headHunt);
}

} // namespace s30
