#pragma once
// Keeps the mission's camera on the player's view settings (ViewSettings): the field of view out
// of the zoom (the zoom magnifies relative to it; the weapon in hand keeps its own), how much of the
// shot and hit kicks and blast shakes reach the view, and the weapon's walking bob. Read every
// frame, so a change on the pause panel's settings holds on return; the mission starts at it.
#include "platform/engine/Component.h"

namespace s30 {

class FpsLook;
class ViewModel;

class PlayerViewSettings : public Component {
public:
    FpsLook* look = nullptr;
    ViewModel* viewModel = nullptr;

    // The mission opens at the chosen field of view, without easing to it.
    void Start() override;
    void Update() override;

private:
    void Apply();
};

} // namespace s30
