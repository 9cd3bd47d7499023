#pragma once
// The HUD's weapon corner beside the ammunition: the drawn weapon's side view and name, the grenades
// left on the grenade button, and the sniper scope, which covers the view (and takes the crosshair
// away) while the weapon in hand is aimed through it.
#include <vector>

#include "platform/engine/Component.h"

namespace s30 {

class GameObject;
class Image;
class Text;
class ViewModel;
class WeaponInventory;
struct ImageData;

class WeaponHud : public Component {
public:
    WeaponInventory* inventory = nullptr;
    ViewModel* viewModel = nullptr;
    Text* weaponName = nullptr;
    Image* weaponIcon = nullptr;
    std::vector<const ImageData*> icons; // by weapon index; a missing one leaves the icon out
    Text* grenades = nullptr;
    GameObject* scope = nullptr;
    Image* crosshair = nullptr; // faded out under the scope (its hit marker still shows)

    // Runs every frame while the HUD is shown.
    void Update() override;

private:
    int shownWeapon = -1;
    int shownGrenades = -1;
};

} // namespace s30
