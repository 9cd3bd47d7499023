/*
 * Copies inventory and view model state into the HUD widgets on each update, rewriting the weapon
 * and grenade widgets only when the value differs from the one cached at the last write. Each
 * widget pointer is optional. Without an inventory the update stops at once, so the scope and
 * crosshair stay as they were too.
 */
#include "mission/WeaponHud.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/fps/ViewModel.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponDefinitions.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace s30 {

namespace {

void Show(GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

} // namespace

void WeaponHud::Update() {
    if (!inventory) {
        return;
    }
    const int drawn = inventory->currentWeapon();
    // The cache starts at -1, so a first index of 0 counts as a change and fills the name and
    // icon.
    if (drawn != shownWeapon) {
        shownWeapon = drawn;
        const Weapon* weapon = inventory->current();
        if (weaponName) {
            const WeaponDefinition* definition = weapon ? FindWeaponDefinition(weapon->spec.name) : nullptr;
            weaponName->text = definition ? std::string(definition->displayName) : std::string();
        }
        if (weaponIcon) {
            // With three icons, an index of 3 or -1 gives null, and the icon object is then
            // switched off.
            const ImageData* icon =
                drawn >= 0 && drawn < int(icons.size()) ? icons[std::size_t(drawn)] : nullptr;
            weaponIcon->sprite = icon;
            Show(&weaponIcon->gameObject(), icon != nullptr);
        }
    }
    if (grenades && inventory->grenades != shownGrenades) {
        shownGrenades = inventory->grenades;
        grenades->text = std::to_string(shownGrenades);
    }
    const bool scoped = viewModel && viewModel->scoped();
    Show(scope, scoped);
    if (crosshair) {
        crosshair->colour.a = scoped ? 0.0f : 1.0f;
    }
}

} // namespace s30
