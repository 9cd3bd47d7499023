/*
 * Owns the choice of the drawn weapon and turns the player's presses into switches and throws.
 * Each frame, Update makes sure the first weapon is drawn, refills the input and compares every
 * press with the one remembered from the frame before. Requests then pass through Select, which
 * moves the active state from one weapon object to another. The flag `ready` splits the life of
 * the inventory in two: before it is set the current weapon is worked out afresh on each query,
 * afterwards it is the stored `drawn`.
 */
#include "platform/fps/WeaponInventory.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsSounds.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/Grenade.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponTable.h"

namespace s30 {

namespace {

constexpr float kThrowLift = 3.0f; // upward speed added to a throw, m/s
constexpr float kThrowVolume = 0.7f;

} // namespace

void WeaponInventory::Awake() {
    inputComponent = gameObject().GetComponentInParent<FpsInput>();
    lookComponent = gameObject().GetComponentInParent<FpsLook>();
    player = gameObject().GetComponentInParent<FpsPlayer>();
    // Select or Initialise may have run before Awake. The drawn weapon is active by then, and
    // Initialise does nothing a second time, so hiding it here would leave the player
    // empty-handed.
    if (!ready) {
        for (Weapon* w : weapons) {
            if (w) {
                w->gameObject().SetActive(false);
            }
        }
    }
}

// An index out of range and an empty slot both give null, so callers need a single check.
Weapon* WeaponInventory::At(int index) const {
    return index >= 0 && std::size_t(index) < weapons.size() ? weapons[std::size_t(index)] : nullptr;
}

bool WeaponInventory::IsHeld(int index) const {
    const Weapon* w = At(index);
    return w && (index == WeaponTable::kSidearm || w->held);
}

void WeaponInventory::SetHeld(int index, bool held) {
    Weapon* w = At(index);
    if (!w || index == WeaponTable::kSidearm) {
        return;
    }
    w->held = held;
    // The flag is cleared first, so the dropped weapon can't be chosen again. Before
    // initialisation no switch is needed, because ResolveStart reads the flag when asked.
    if (!held && ready && drawn == index) {
        Select(WeaponTable::kSidearm);
    }
}

int WeaponInventory::ResolveStart() const {
    return IsHeld(startingWeapon) ? startingWeapon : WeaponTable::kSidearm;
}

int WeaponInventory::currentWeapon() const {
    return ready ? drawn : ResolveStart();
}

Weapon* WeaponInventory::current() const {
    return At(currentWeapon());
}

int WeaponInventory::magazineRounds() const {
    const Weapon* w = current();
    return w ? w->magazineRounds : 0;
}

int WeaponInventory::spareAmmunition() const {
    const Weapon* w = current();
    return w ? w->spareAmmunition : 0;
}

void WeaponInventory::Initialise() {
    if (ready) {
        return;
    }
    ready = true;
    drawn = ResolveStart();
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        if (weapons[i]) {
            weapons[i]->gameObject().SetActive(int(i) == drawn);
        }
    }
}

bool WeaponInventory::Select(int index) {
    if (!IsHeld(index)) {
        return false;
    }
    // An early selection becomes the starting weapon. It has just passed IsHeld, so Initialise
    // resolves to it, and later changes to `startingWeapon` have no effect.
    if (!ready) {
        startingWeapon = index;
        Initialise();
        return true;
    }
    // Leaving the object active matters: switching it off and on would cancel a reload in
    // progress.
    if (index == drawn) {
        return true;
    }
    if (Weapon* old = At(drawn)) {
        old->gameObject().SetActive(false);
    }
    // The zoom belongs to the weapon just put away, so the view returns to its normal field before
    // the next one is drawn.
    if (lookComponent) {
        lookComponent->SetZoom(false, lookComponent->normalFieldOfView);
    }
    drawn = index;
    At(drawn)->gameObject().SetActive(true);
    return true;
}

void WeaponInventory::Step(int direction) {
    const int n = int(weapons.size());
    for (int k = 1; k < n; ++k) {
        // The remainder of a negative number is negative in C++, hence the second wrap: with 7
        // slots, stepping back from 0 gives (-1 + 7) % 7 = 6. Since k stays below n, the search
        // ends before it returns to the drawn weapon.
        const int index = ((currentWeapon() + direction * k) % n + n) % n;
        if (IsHeld(index)) {
            Select(index);
            return;
        }
    }
}

void WeaponInventory::SelectNext() {
    Step(+1);
}

void WeaponInventory::SelectPrevious() {
    Step(-1);
}

bool WeaponInventory::Blocked() const {
    return player && player->restarting;
}

GameObject* WeaponInventory::playerObject() const {
    return player ? &player->gameObject() : &gameObject();
}

bool WeaponInventory::ThrowGrenade() {
    // A refused throw returns before the count goes down, so it costs no grenade.
    if (grenades <= 0 || Blocked() || !lookComponent) {
        return false;
    }
    --grenades;
    const glm::vec3 forward = lookComponent->ViewForward();
    GameObject& g = gameObject().scene().CreateRoot("Grenade");
    g.transform.localPosition = lookComponent->ViewPosition() + forward * 0.5f;
    auto& grenade = g.AddComponent<Grenade>();
    grenade.velocity = forward * grenadeThrowSpeed + glm::vec3(0.0f, kThrowLift, 0.0f);
    grenade.thrower = playerObject();
    grenade.Arm();
    FpsWorld::PlaySound(engine(), fps_sounds::kGrenadeThrow, g.transform.localPosition, kThrowVolume);
    return true;
}

void WeaponInventory::Update() {
    Initialise();
    // While blocked, the remembered presses stay as they were, so a button first pressed during
    // the block and still down afterwards counts as a new press.
    if (!inputComponent || Blocked()) {
        return;
    }
    inputComponent->Refill();
    const FpsInput& in = *inputComponent;
    // Touch refills hold a pressed input for as long as the button is down: act on the edge only.
    if (in.selectNextWeaponPressed && !nextWasPressed) {
        SelectNext();
    }
    if (in.selectPreviousWeaponPressed && !previousWasPressed) {
        SelectPrevious();
    }
    nextWasPressed = in.selectNextWeaponPressed;
    previousWasPressed = in.selectPreviousWeaponPressed;
    // Keeps the history as long as the input's list, so the indexing below stays in bounds; new
    // entries start as not pressed.
    directWasPressed.resize(in.selectWeaponPressed.size(), false);
    for (std::size_t i = 0; i < in.selectWeaponPressed.size(); ++i) {
        if (in.selectWeaponPressed[i] && !directWasPressed[i]) {
            // Slot numbers are weapon indices. Select refuses a weapon that isn't held, and with
            // several new presses in one frame the last held one wins.
            Select(int(i));
        }
        directWasPressed[i] = in.selectWeaponPressed[i];
    }
    if (in.grenadePressed && !grenadeWasPressed) {
        ThrowGrenade();
    }
    grenadeWasPressed = in.grenadePressed;
}

} // namespace s30
