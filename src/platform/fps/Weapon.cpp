/*
 * Runs one weapon from the player's input: each update handles zoom, then reloading, then firing,
 * and stops at the first that applies. A shot spends a round, traces its pellets through the
 * physics world and plays recoil, light and sound. A reload is a timed sequence guarded by
 * reloadInProgress, and rounds move from the spare stock only when it finishes. ViewModel watches
 * magazineRounds and the reload state to animate the same events.
 */
#include "platform/fps/Weapon.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsSounds.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/HitLocation.h"
#include "platform/fps/LightFlash.h"
#include "platform/fps/PlayerGunfire.h"
#include "platform/fps/ShotEffects.h"
#include "platform/fps/SpreadDirection.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/physics/PhysicsWorld.h"

namespace s30 {

namespace {

constexpr float kShotVolume = 0.8f;
constexpr float kImpactVolume = 0.4f;
constexpr float kSideKickShare = 0.25f; // sideways recoil as a share of the upward kick

} // namespace

void Weapon::Restock() {
    magazineRounds = std::max(0, spec.magazineSize);
    spareAmmunition = std::max(0, spec.spareAmmunition);
}

void Weapon::Awake() {
    inventory = gameObject().GetComponentInParent<WeaponInventory>();
    flash = gameObject().GetComponent<LightFlash>();
}

void Weapon::OnDisable() {
    // Dropping the flag cancels a reload under way without losing ammunition, since FinishReload
    // does nothing once it is down.
    reloadInProgress = false;
    triggerWasHeld = false;
}

bool Weapon::StartReload() {
    // The false result also tells Update that an empty weapon cannot be refilled, which is when it
    // clicks.
    if (reloadInProgress || magazineRounds >= spec.magazineSize || spareAmmunition <= 0) {
        return false;
    }
    reloadInProgress = true;
    FpsWorld::PlaySound(engine(), fps_sounds::kReload, gameObject().WorldPosition(), kShotVolume);
    const float s = spec.reloadSeconds;
    // A reload time that is zero, negative or not finite becomes a wait of 0 seconds.
    StartSequence(ReloadSequence(std::isfinite(s) && s > 0.0f ? double(s) : 0.0));
    return true;
}

Sequence Weapon::ReloadSequence(double seconds) {
    co_await WaitForSeconds{seconds};
    FinishReload();
}

void Weapon::FinishReload() {
    if (!reloadInProgress) {
        return;
    }
    reloadInProgress = false;
    // Moves what the magazine lacks, limited by the stock: size 30 with 12 loaded and 10 spare
    // lacks 18 but gets 10, ending at 22 and 0.
    const int moved = std::clamp(spec.magazineSize - magazineRounds, 0, spareAmmunition);
    magazineRounds += moved;
    spareAmmunition -= moved;
}

void Weapon::Update() {
    if (!inventory || inventory->Blocked()) {
        return;
    }
    FpsInput* input = inventory->input();
    FpsLook* look = inventory->look();
    if (!input) {
        return;
    }
    input->Refill();
    if (look) {
        look->SetZoom(input->zoomHeld && !reloadInProgress, spec.zoomedFieldOfView);
    }
    const bool triggerPressed = input->fireHeld && !triggerWasHeld;
    // Recorded before the reload returns below, so a trigger held right through a reload is not
    // taken for a new pull afterwards.
    triggerWasHeld = input->fireHeld;
    if (reloadInProgress) {
        return;
    }
    if (input->reloadPressed && StartReload()) {
        return;
    }
    if (magazineRounds <= 0) {
        // The click needs a fresh pull; holding the trigger on an empty weapon would otherwise
        // click every frame.
        if (!StartReload() && triggerPressed) {
            FpsWorld::PlaySound(engine(), fps_sounds::kEmptyClick, gameObject().WorldPosition(), kShotVolume);
        }
        return;
    }
    const double now = engine().time();
    if (input->fireHeld && now >= nextShotTime) {
        const double interval = spec.roundsPerMinute > 0.0f ? 60.0 / double(spec.roundsPerMinute) : 1.0;
        // Keep the cadence while the trigger stays down; start afresh on a new pull or after a stall.
        const bool continuous = !triggerPressed && now - nextShotTime < interval;
        // At 600 rounds a minute the interval is 0.1 s. A held shot due at 2.00 but fired at 2.03
        // sets the next for 2.10, not 2.13, so late frames do not slow the rate.
        nextShotTime = continuous ? nextShotTime + interval : now + interval;
        Shoot();
        if (magazineRounds <= 0) {
            StartReload();
        }
    }
}

void Weapon::Shoot() {
    // Relies on Update having checked for a loaded round and an inventory. Without a look the
    // round is still spent, with flash and sound, but nothing is traced.
    --magazineRounds;
    FpsLook* look = inventory->look();
    RandomStream& random = engine().Random(RandomSystem::Spread);
    if (look) {
        const glm::vec3 origin = look->ViewPosition();
        PlayerGunfire::Report(engine(), origin);
        // Spread comes in two stages: this draw places the whole pattern, then each pellet
        // scatters around it. A single pellet flies exactly along `aim`.
        const glm::vec3 aim =
            SpreadDirection(look->ViewForward(), look->zoomed() ? spec.zoomedSpread : spec.hipSpread, random);
        const int pellets = std::clamp(spec.pellets, 1, 64);
        glm::vec3 end = origin;
        for (int i = 0; i < pellets; ++i) {
            const glm::vec3 stop =
                Trace(origin, pellets > 1 ? SpreadDirection(aim, spec.pelletSpread, random) : aim);
            // Only the first pellet's end is kept, for the tracer.
            end = i == 0 ? stop : end;
        }
        const float side = random.Range(-1.0f, 1.0f) * spec.recoil * kSideKickShare;
        look->AddRecoil(spec.recoil, side);
        if (flash) {
            Effects* effects = engine().Get<Effects>();
            // roundsFired goes up after this test, so a count of 0 already draws a tracer.
            if (effects && roundsFired % ShotEffects::kTracerEvery == 0) {
                effects->Tracer(flash->LightPosition(), end);
            }
            if (ejectsCasings) {
                ShotEffects::EjectCasing(engine(), flash->LightPosition(), look->ViewForward());
            }
        }
    }
    ++roundsFired;
    if (flash) {
        flash->Flash(LightFlash::kShotSeconds);
    }
    FpsWorld::PlaySound(engine(), spec.sound, gameObject().WorldPosition(), kShotVolume);
}

glm::vec3 Weapon::Trace(glm::vec3 origin, glm::vec3 direction) {
    // A miss ends here, which still gives the tracer a point to fly to.
    const glm::vec3 outOfRange = origin + direction * spec.range;
    const PhysicsWorld* physics = engine().Get<PhysicsWorld>();
    if (!physics) {
        return outOfRange;
    }
    RaycastHit hit;
    if (!physics->Raycast(origin, direction, spec.range, FpsLayers::kPlayerShotMask, hit) || !hit.object) {
        return outOfRange;
    }
    if (HitLocation* part = hit.object->GetComponent<HitLocation>()) {
        ShotEffects::BodyHit(engine(), hit.point, direction, part->region == BodyRegion::Head);
        // Applied once per pellet with the full spec.damage, so a pattern of 8 that all land
        // applies it eight times.
        part->ApplyHit(spec.damage, direction, origin, inventory->playerObject(), true, false);
        return hit.point;
    }
    ShotEffects::LevelHit(engine(), hit.object, hit.point, hit.normal);
    const int which = engine().Random(RandomSystem::Sounds).Range(0, 3);
    FpsWorld::PlaySound(engine(), fps_sounds::kImpacts[which], hit.point, kImpactVolume);
    return hit.point;
}

} // namespace s30
