#pragma once
// Builds the view model under a camera: "ViewModel" (ViewModelLayer, ViewModel, the weapon
// Animator) with one model per weapon of the weapon order, named after the weapon, each holding
// "Body", "Magazine", "RightArm", "LeftArm" and "Muzzle" (the muzzle's point, for effects). The
// meshes are made once per run into the MeshLibrary; without one (no renderer) the objects are
// still built, undrawn, so the animation runs the same headless.
namespace s30 {

class GameObject;
class ViewModel;
class WeaponInventory;

// The weapons of the given inventory (its order and names); without one, only the sidearm.
ViewModel& BuildViewModel(GameObject& camera, WeaponInventory* inventory);

} // namespace s30
