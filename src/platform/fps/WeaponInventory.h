#pragma once
// The player's weapons: the weapon order (index 0 the sidearm, always held; 1 to 6 the armoury's
// weapons), which of them are held, the drawn one and its ammunition (what the HUD shows), switching,
// and grenades.
//
// The inventory initialises on its first Update, not in Start: every component's Start of that frame
// has run by then, so the game's weapon set-up may set the held flags and `startingWeapon` in its own
// Start, in any order. It then draws the starting weapon if that weapon is held, else weapon 0.
// Before that, the queries answer for the weapon it will draw. Exactly one weapon object is active
// once initialised: the drawn one.
#include <vector>

#include "platform/engine/Component.h"

namespace s30 {

class FpsInput;
class FpsLook;
class FpsPlayer;
class Weapon;

class WeaponInventory : public Component {
public:
    // The weapon order; an entry may be null (no such weapon in this scene).
    std::vector<Weapon*> weapons;
    int startingWeapon = 0;
    int grenades = 3;
    float grenadeThrowSpeed = 14.0f;

    int currentWeapon() const;
    Weapon* current() const;
    // The drawn weapon's rounds in the magazine and its spare ammunition.
    int magazineRounds() const;
    int spareAmmunition() const;

    bool IsHeld(int index) const;
    // The sidearm cannot be dropped; dropping the drawn weapon draws the sidearm.
    void SetHeld(int index, bool held);
    // Draws a held weapon; false when it is not held.
    bool Select(int index);
    void SelectNext();
    void SelectPrevious();
    bool initialised() const { return ready; }
    void Initialise();
    // Throws a grenade from the view when one is left.
    bool ThrowGrenade();

    // Whether weapons stay silent (the player is dead).
    bool Blocked() const;
    FpsInput* input() const { return inputComponent; }
    FpsLook* look() const { return lookComponent; }
    GameObject* playerObject() const;

    // Runs once when the player first becomes active: finds the input, look and player components
    // on this object or its parents, and puts every weapon away until initialisation.
    void Awake() override;
    // Runs every frame: initialises on the first one, then switches weapons and throws grenades from
    // the input.
    void Update() override;

private:
    int ResolveStart() const;
    void Step(int direction);
    Weapon* At(int index) const;

    FpsInput* inputComponent = nullptr;
    FpsLook* lookComponent = nullptr;
    FpsPlayer* player = nullptr;
    int drawn = 0;
    bool ready = false;
    bool nextWasPressed = false;
    bool previousWasPressed = false;
    bool grenadeWasPressed = false;
    std::vector<bool> directWasPressed;
};

} // namespace s30
