#pragma once
// One weapon of the player's inventory, on its own object under the inventory; only the drawn
// weapon's object is active, so only it updates. While drawn it zooms with zoom held, fires hit-scan
// shots from the camera at its rate while fire is held (each seen: flash, tracers, cases, impacts), and
// reloads: on the reload input, and on its own the moment the magazine runs dry (the phone layout has no
// reload button). Switching away cancels a reload in progress; the rounds stay as they were.
//
// Invariants: 0 <= magazineRounds <= spec.magazineSize; spareAmmunition >= 0; a reload moves
// min(room in the magazine, spare) rounds.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"
#include "platform/fps/WeaponSpec.h"

namespace s30 {

class LightFlash;
class WeaponInventory;

class Weapon : public CloneableComponent<Weapon> {
public:
    WeaponSpec spec;
    // In the player's inventory (the armoury's ownership).
    bool held = false;
    int magazineRounds = 0;
    int spareAmmunition = 0;
    // Throws out a spent case with every round (the rifles).
    bool ejectsCasings = false;

    // A full magazine and the starting spare ammunition.
    void Restock();
    bool reloading() const { return reloadInProgress; }
    // Starts a reload when there is room and spare ammunition; false otherwise.
    bool StartReload();
    // Rounds fired since the weapon was made (a pad rumbles on each).
    int shotsFired() const { return roundsFired; }

    // Runs when the weapon is first drawn: finds its inventory and its muzzle flash.
    void Awake() override;
    // Runs every frame while the weapon is drawn.
    void Update() override;
    // Runs when the weapon is put away: a reload in progress is dropped (its sequence is cancelled).
    void OnDisable() override;

private:
    Sequence ReloadSequence(double seconds);
    void FinishReload();
    void Shoot();
    // Where the round stopped: what it struck, or the end of its range.
    glm::vec3 Trace(glm::vec3 origin, glm::vec3 direction);

    WeaponInventory* inventory = nullptr;
    LightFlash* flash = nullptr;
    bool reloadInProgress = false;
    bool triggerWasHeld = false;
    double nextShotTime = 0.0;
    int roundsFired = 0; // for the tracer every few rounds
};

} // namespace s30
