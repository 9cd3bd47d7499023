/*
 * Assembles the player in dependency order: the body's components first, then the camera that
 * FpsLook steers, then the weapons under the camera, and last the view model, which is given the
 * filled inventory. The builder then links the pieces to each other: the look to its camera, the
 * player to the animator it feeds, and each weapon's flash to a muzzle. The returned pointers
 * refer to components that live on the objects, so they are not the caller's to delete.
 */
#include "platform/fps/FpsPlayerBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/LightFlash.h"
#include "platform/fps/ViewModel.h"
#include "platform/fps/ViewModelBuilder.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/fps/WeaponTable.h"
#include "platform/physics/CharacterMover.h"

namespace s30 {

FpsPlayerParts BuildFpsPlayer(GameObject& body) {
    FpsPlayerParts parts;
    body.layer = FpsLayers::kPlayer;
    parts.input = &body.AddComponent<FpsInput>();
    parts.look = &body.AddComponent<FpsLook>();
    parts.player = &body.AddComponent<FpsPlayer>();
    auto& mover = body.AddComponent<CharacterMover>();
    mover.SetRadius(0.4f);
    mover.SetHeight(parts.player->standingHeight);
    mover.SetCenter({0.0f, parts.player->standingHeight * 0.5f, 0.0f});
    mover.collisionMask = FpsLayers::kPlayerMoveMask;

    GameObject& camera = body.AddChild("Camera");
    camera.transform.localPosition = {0.0f, parts.player->standingEyeHeight, 0.0f};
    parts.look->camera = &camera;
    // Same height as the camera's local position above, so the look and the camera agree before
    // the player's first Update.
    parts.look->eyeHeight = parts.player->standingEyeHeight;

    GameObject& holder = camera.AddChild("Weapons");
    parts.inventory = &holder.AddComponent<WeaponInventory>();
    for (const WeaponSpec& spec : WeaponTable::Specs()) {
        GameObject& o = holder.AddChild(spec.name);
        o.transform.localPosition = {0.2f, -0.2f, 0.4f}; // held low and to the right
        auto& weapon = o.AddComponent<Weapon>();
        weapon.spec = spec;
        weapon.Restock();
        // The rifles throw out a case with every round; the sidearm and the shotgun keep theirs.
        weapon.ejectsCasings = !parts.inventory->weapons.empty() && spec.pellets == 1;
        o.AddComponent<LightFlash>().inHand = true;
        o.SetActive(false);
        // Added only now because the casing test above takes an empty list to mean the first
        // weapon, the sidearm.
        parts.inventory->weapons.push_back(&weapon);
    }
    // Needs at least one row in the weapon table, as front() on an empty vector is undefined.
    parts.inventory->weapons.front()->held = true;
    ViewModel& viewModel = BuildViewModel(camera, parts.inventory);
    viewModel.look = parts.look;
    parts.player->weaponAnimator = viewModel.motion;
    parts.viewModel = &viewModel;
    // Each weapon's shots flash at the muzzle of its model in hand.
    for (std::size_t i = 0; i < parts.inventory->weapons.size() && i < viewModel.rigs.size(); ++i) {
        // Weapons and rigs are paired by index, so both lists must keep the same order. A model
        // without a "Muzzle" child leaves the flash's anchor as it was.
        auto* flash = parts.inventory->weapons[i]->gameObject().GetComponent<LightFlash>();
        if (const GameObject* model = viewModel.rigs[i].model; flash && model) {
            for (const auto& child : model->Children()) {
                flash->anchor = child->name() == "Muzzle" ? child.get() : flash->anchor;
            }
        }
    }
    return parts;
}

} // namespace s30
