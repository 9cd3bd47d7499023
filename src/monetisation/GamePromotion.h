#pragma once
// The promotion icon: one picture that steps through four promoted games every 3 s of scaled time,
// starting 3 s after it is shown; a tap opens the store page of the game whose picture is on it.
// Switching the object off ends the stepping; showing it again goes on from the picture shown last.
#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class GamePromotion : public Component, public ClickReceiver {
public:
    static constexpr float kStepSeconds = 3.0f;
    static constexpr const char* kIconPath = "Graphics/Icon";

    std::string packageId;
    // The icon, an image.
    GameObject* icon = nullptr;
    int iconId = 1;

    // Configuration: the store and the games behind pictures 1 to 4.
    std::string storeAddress;
    std::array<std::string, 4> iconPromotionList;

    // Each time the object is shown: the next picture comes 3 s later.
    void OnEnable() override;

    // The icon was tapped; its picture, not its name, says which game to open.
    void OnClick(GameObject& pressed) override;

    Sequence WaitForNextIcon(float _time);

private:
    void OpenPictured(const GameObject& pressed);
};

} // namespace s30
