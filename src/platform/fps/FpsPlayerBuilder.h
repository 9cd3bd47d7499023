#pragma once
// Builds the framework's player on a body object: layer, movement capsule, input, look, player
// component, the camera child at eye height and, under the camera, "Weapons" with the inventory and
// one object per weapon of the weapon order (named after it, laid out switched off, restocked; only
// the sidearm held), then "ViewModel", the weapons in hand (ViewModelBuilder.h). The body's origin is
// at the feet.
namespace s30 {

class GameObject;
class FpsInput;
class FpsLook;
class FpsPlayer;
class ViewModel;
class WeaponInventory;

struct FpsPlayerParts {
    FpsInput* input = nullptr;
    FpsLook* look = nullptr;
    FpsPlayer* player = nullptr;
    WeaponInventory* inventory = nullptr;
    ViewModel* viewModel = nullptr;
};

FpsPlayerParts BuildFpsPlayer(GameObject& body);

} // namespace s30
