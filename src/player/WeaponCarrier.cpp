/*
 * Each frame settles the weapon's visibility, then an expired muzzle flash, then firing, so a
 * hidden weapon cannot shoot and a flash lit this frame lasts at least until the next. Both timers
 * hold absolute game times.
 */
#include "player/WeaponCarrier.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/ViewModel.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/scene/LightComponent.h"
#include "player/PlayerInput.h"

namespace s30 {

void WeaponCarrier::Update() {
    // activeSelf equal to hide means the two disagree (active while hidden, or inactive while
    // shown), so SetActive is called only on a change.
    if (weapon && weapon->activeSelf() == hide) {
        weapon->SetActive(!hide);
    }
    if (viewModel) {
        viewModel->hidden = hide;
    }
    const double now = engine().time();
    if (muzzleLight && now >= flashUntil) {
        muzzleLight->intensity = 0.0f;
    }
    if (!hide && PlayerInput::Held(engine(), "Fire1") && now >= nextShotTime) {
        // Counted from this frame, not from the time the shot was due: with 0.2 s, a shot at 10.03
        // allows the next from 10.23.
        nextShotTime = now + shotInterval;
        Shoot();
    }
}

void WeaponCarrier::Shoot() {
    ++shots;
    if (viewModel) {
        viewModel->Shot();
    }
    if (muzzleLight) {
        muzzleLight->intensity = muzzleIntensity;
        flashUntil = engine().time() + kFlashSeconds;
    }
    if (shotSource && shotClip) {
        shotSource->PlayOneShot(shotClip);
    }
    // Without an aim object the shot still counts, flashes and sounds, but has no recoil and hits
    // nothing.
    if (!aim) {
        return;
    }
    aim->SendMessage("dorecoil", recoilPerShot);
    const PhysicsWorld* world = engine().Get<PhysicsWorld>();
    RaycastHit hit;
    if (world && world->Raycast(aim->WorldPosition(), aim->Forward(), range, shotMask, hit) && hit.object) {
        hit.object->SendMessageUpwards("Damage", damage);
    }
}

} // namespace s30
