/*
 * Compares the running counts of rounds fired and hits taken with those of the frame before, and
 * rumbles the pad when one has grown.
 */
#include "mission/PadRumble.h"

#include "platform/engine/Engine.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/input/InputState.h"

namespace s30 {

int PadRumble::RoundsFired() const {
    const Weapon* weapon = inventory ? inventory->current() : nullptr;
    return weapon ? weapon->shotsFired() : 0;
}

void PadRumble::Start() {
    // Taking the counts as they stand keeps earlier rounds and hits from rumbling in the first
    // frame.
    roundsSeen = RoundsFired();
    hitsSeen = player ? player->hitsTaken() : 0;
    weaponSeen = inventory ? inventory->currentWeapon() : -1;
}

void PadRumble::Update() {
    const int rounds = RoundsFired();
    const int hits = player ? player->hitsTaken() : 0;
    const int weapon = inventory ? inventory->currentWeapon() : -1;
    // A weapon switch changes whose rounds are counted; it is not a shot.
    const bool fired = weapon == weaponSeen && rounds > roundsSeen;
    const bool hit = hits > hitsSeen;
    // Stored before the device check, so that shots and hits made while another device was in use
    // do not rumble once the pad is picked up.
    roundsSeen = rounds;
    hitsSeen = hits;
    weaponSeen = weapon;
    InputState* input = engine().Get<InputState>();
    if (!input || input->lastDevice() != InputDevice::Gamepad) {
        return;
    }
    // A hit in the same frame as a shot gives only the stronger rumble.
    if (hit) {
        input->Rumble(kHitStrength, kHitSeconds);
    } else if (fired) {
        input->Rumble(kShotStrength, kShotSeconds);
    }
}

} // namespace s30
