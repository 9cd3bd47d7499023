#pragma once
// The controls panel: every rebindable action's two keyboard-or-mouse slots and its pad slot, the
// pad's look speed, dead zone and curve, and a reset to the defaults. Opened from the settings panel
// and from the paused mission; "Back" (or the back key) returns to the panel that opened it.
//
// A slot's button ("<Action>Key1", "<Action>Key2", "<Action>Pad") waits for the next key or mouse
// button (a key slot) or pad button or trigger (the pad slot) and stores it at once; Escape (or a
// pad's Start) cancels the wait, Backspace or Delete clears a key slot. A code bound to more than one
// action is marked on every slot that holds it by a "!" after its name, in red, and the clashes are
// listed under the table. Names follow the player's keyboard layout. While a slot waits the pad's
// focus holds still, so any pad button, the D-pad's included, is the answer.
#include <array>
#include <string>

#include "frontend/BackKey.h"
#include "frontend/ControlBindings.h"
#include "frontend/SettingsPages.h"
#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class Button;
class GameObject;
class Text;

class ControlsMenu : public Component, public ClickReceiver, public SettingsPages {
public:
    static constexpr std::size_t kPadSlot = kKeySlots; // slot index of the pad's button

    struct Slot {
        Button* button = nullptr;
        Text* label = nullptr;
    };
    // Per action (kControlActions order): the key slots, then the pad slot.
    std::array<std::array<Slot, kKeySlots + 1>, kControlActions.size()> slots{};
    Text* status = nullptr;
    // The panel to show again on "Back"; set by whoever opens this one.
    GameObject* returnTo = nullptr;

    // Opens this panel over `from`, which is hidden until "Back".
    void OpenFrom(GameObject& from);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnClick(GameObject& pressed) override;

    // The slot waited on, or false when none: for tests and the status line.
    bool waiting() const { return waitAction < kControlActions.size(); }

    // The widget name of a slot.
    static std::string SlotName(std::size_t action, std::size_t slot);

private:
    void Show();
    void Store(const BindingTable& table);
    void Assign(std::string_view code);
    void StopWaiting();
    // While a slot waits, the pad's focus stays on it, so the D-pad and A bind instead of moving.
    void HoldFocus();
    void Back();

    BindingTable bindings{};
    std::size_t waitAction = kControlActions.size();
    std::size_t waitSlot = 0;
    unsigned long long waitFrom = 0;
    // A mouse button that ended a wait also ends in a click on whatever is under it: eaten.
    bool eatClick = false;
    BackKey backKey;
};

} // namespace s30
