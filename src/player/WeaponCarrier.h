#pragma once
// The weapon-carrier component of the game's own first-person controller, on the player's body: it
// holds the weapon in hand and fires it. While `hide` is set (the controller sets it while the
// player climbs a ladder) the weapon is put away and does not fire.
//
// The weapon is a hit-scan gun: while "Fire1" is held it fires at most once every `shotInterval`
// seconds of game time, a ray from the aim camera along its view; whatever the ray meets first on
// `shotMask` within `range` gets the message "Damage" with `damage` (sent to the object hit and its
// parents). Each shot lights the muzzle briefly, plays the shot sound and kicks the view.
#include "platform/assets/SoundData.h"
#include "platform/engine/Component.h"
#include "platform/physics/LayerMask.h"

namespace s30 {

class AudioSource;
class LightComponent;
class ViewModel;

class WeaponCarrier : public Component {
public:
    static constexpr float kFlashSeconds = 0.05f;

    bool hide = false;

    GameObject* weapon = nullptr;   // the weapon's object (muzzle, shot source), switched off while hidden
    ViewModel* viewModel = nullptr; // what the player sees in hand: put away with it, kicked per shot
    GameObject* aim = nullptr;      // the view camera shots go from; it also gets the recoil
    LightComponent* muzzleLight = nullptr;
    AudioSource* shotSource = nullptr;
    const SoundData* shotClip = nullptr;

    float damage = 25.0f;
    float range = 80.0f;
    float shotInterval = 0.2f;
    float muzzleIntensity = 2.5f;
    float recoilPerShot = 8.0f;
    LayerMask shotMask = LayerBit(0);

    int shotsFired() const { return shots; }

    // Runs every frame: puts the weapon away or draws it, fires while "Fire1" is held, and puts the
    // muzzle flash out when its time is up.
    void Update() override;

private:
    void Shoot();

    int shots = 0;
    double nextShotTime = 0.0;
    double flashUntil = -1.0;
};

} // namespace s30
