/*
 * Turns the stored record into held flags on the weapon objects and passes the chosen id to the
 * inventory on the same object.
 */
#include "mission/WeaponManager.h"

#include "platform/engine/Engine.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/prefs/PreferenceStore.h"
#include "record/PlayerRecord.h"

namespace s30 {

void WeaponManager::Start() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    // Without a preference store weapon 1 is chosen and the loop below marks nothing as held.
    EnableSelectedWeapon(prefs ? PlayerRecord::WeaponId(*prefs) : 1);
}

void WeaponManager::EnableSelectedWeapon(int _weaponId) {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    // Weapon numbers start at 1 but entries at 0, so weapon 3 is weapons[2].
    for (std::size_t n = 1; prefs && n <= weapons.size(); ++n) {
        Weapon* weapon = weapons[n - 1] ? weapons[n - 1]->GetComponent<Weapon>() : nullptr;
        if (weapon && PlayerRecord::WeaponOwned(*prefs, int(n))) {
            weapon->held = true;
        }
    }
    if (auto* inventory = gameObject().GetComponent<WeaponInventory>()) {
        inventory->startingWeapon = _weaponId;
    }
}

} // namespace s30
