/*
 * Creates the view model's object tree under the camera and fills one rig per weapon for ViewModel
 * to pose. Each rig keeps pointers to the objects that move and the rest places they move between.
 * Without an inventory there is a single rig at index 0, the one ViewModel::Start shows in that
 * case.
 */
#include "platform/fps/ViewModelBuilder.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/ViewModel.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponDefinitions.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/fps/WeaponModels.h"
#include "platform/fps/WeaponTable.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/ViewModelLayer.h"
#include "platform/ui/Animator.h"

namespace s30 {

namespace {

// Smooth metal and cloth: a little specular from the lit program's sun, no texture.
GameObject& MeshPart(GameObject& parent, const char* name, MeshLibrary* meshes, const std::string& key,
                     const MeshData& data) {
    // The child is added even when there is nothing to draw, so the rig's magazine and left arm
    // pointers are set either way.
    GameObject& part = parent.AddChild(name);
    if (meshes && !data.positions.empty()) {
        // A key already in the library wins and `data` is then ignored, so one key must always
        // stand for the same geometry.
        const MeshId id = meshes->Has(key) ? meshes->Get(key) : meshes->Add(key, data);
        part.AddComponent<MeshRenderer>(id, Material{});
    }
    return part;
}

ViewModel::Rig BuildRig(GameObject& root, const char* weaponName, float recoil, MeshLibrary* meshes) {
    ViewModel::Rig rig;
    WeaponModel model;
    // A weapon with no model yields a rig whose model is null, which ViewModel::Pose skips.
    if (!BuildWeaponModel(weaponName, model)) {
        return rig;
    }
    GameObject& object = root.AddChild(weaponName);
    const std::string key = std::string("ViewModel/") + weaponName + "/";
    MeshPart(object, "Body", meshes, key + "Body", model.body);
    rig.magazine = &MeshPart(object, "Magazine", meshes, key + "Magazine", model.magazine);
    MeshPart(object, "RightArm", meshes, key + "RightArm", model.rightArm);
    rig.leftArm = &MeshPart(object, "LeftArm", meshes, key + "LeftArm", model.leftArm);
    object.AddChild("Muzzle").transform.localPosition = model.muzzle;
    object.transform.localPosition = model.hip;
    // Every model starts inactive; ViewModel::Pose turns on the one to be shown.
    object.SetActive(false);
    rig.model = &object;
    rig.hip = model.hip;
    rig.aim = model.aim;
    rig.magazineOut = model.magazineOut;
    // The model's kick follows the weapon's: an ordinary rifle's round is 1.
    rig.kick = std::clamp(recoil, 0.3f, 3.0f) * 0.9f;
    // The sniper rifle is aimed through its scope.
    const WeaponDefinition* definition = FindWeaponDefinition(weaponName);
    // A weapon without a definition gets no scope and stays visible on its sights.
    rig.scope = definition && definition->kind == WeaponKind::SniperRifle;
    return rig;
}

} // namespace

ViewModel& BuildViewModel(GameObject& camera, WeaponInventory* inventory) {
    GameObject& root = camera.AddChild("ViewModel");
    root.AddComponent<ViewModelLayer>();
    Animator& motion = root.AddComponent<Animator>();
    ViewModel& view = root.AddComponent<ViewModel>();
    view.motion = &motion;
    view.inventory = inventory;
    MeshLibrary* meshes = camera.engine().Get<MeshLibrary>();
    if (inventory) {
        for (const Weapon* weapon : inventory->weapons) {
            // A null weapon still takes an empty slot, because rigs are looked up by weapon index:
            // dropping it would shift every later weapon onto its neighbour's model.
            view.rigs.push_back(weapon ? BuildRig(root, weapon->spec.name, weapon->spec.recoil, meshes)
                                       : ViewModel::Rig{});
        }
    } else {
        const WeaponSpec& sidearm = WeaponTable::Specs().front();
        view.rigs.push_back(BuildRig(root, sidearm.name, sidearm.recoil, meshes));
    }
    return view;
}

} // namespace s30
