#pragma once
// The controls a player can rebind: each action's two keyboard-or-mouse slots and one pad slot,
// their defaults (the input kit's own table), the text the record keeps of the player's changes,
// which slots clash, what each is called on screen, and the input state's table made from them.
//
// Codes: a key by its name (KeyNames.h, a position on the keyboard), a mouse button as
// "mouse left", "mouse right" or "mouse middle", a pad button by SDL's name (PadNames.h, the
// triggers as "lefttrigger" and "righttrigger"); empty for a free slot. The sticks, Escape, Start
// and the menus' keys are not rebound.
//
// The record's text lists only the actions that differ from their defaults, one entry each,
// separated by ';': ACTION=KEY1,KEY2,PAD ("Jump=f,,x;Fire=mouse left,,a"). An entry that names no
// action, or a code that is none of the above, is left out (its action keeps its defaults) and
// reported.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputBinding.h"

namespace s30 {

struct ControlAction {
    std::string_view name;    // in the record and the controls page's widget names
    std::string_view caption; // on the controls page
    std::string_view button;  // the input state's named axis or button
    float scale;              // for axes: the value while held (-1 or 1)
};

inline constexpr std::array<ControlAction, 13> kControlActions{{
    {"MoveForward", "MOVE FORWARD", "Vertical", 1.0f},
    {"MoveBack", "MOVE BACK", "Vertical", -1.0f},
    {"MoveLeft", "STRAFE LEFT", "Horizontal", -1.0f},
    {"MoveRight", "STRAFE RIGHT", "Horizontal", 1.0f},
    {"Fire", "FIRE", "Fire1", 1.0f},
    {"Aim", "AIM", "Fire2", 1.0f},
    {"Reload", "RELOAD", "Reload", 1.0f},
    {"Jump", "JUMP", "Jump", 1.0f},
    {"Crouch", "CROUCH", "Crouch", 1.0f},
    {"Sprint", "SPRINT", "Sprint", 1.0f},
    {"NextWeapon", "NEXT WEAPON", "NextWeapon", 1.0f},
    {"Grenade", "GRENADE", "Grenade", 1.0f},
    {"ToggleCamera", "CAMERA", "ToggleCamera", 1.0f},
}};

inline constexpr std::size_t kKeySlots = 2;

struct ActionBinding {
    std::array<std::string_view, kKeySlots> keys{}; // keys or mouse buttons
    std::string_view pad;
    bool operator==(const ActionBinding&) const = default;
};

// One binding per action, in kControlActions order.
using BindingTable = std::array<ActionBinding, kControlActions.size()>;

struct ParsedBindings {
    BindingTable table;
    std::vector<std::string> problems; // one line each: what was left out and why
};

class ControlBindings {
public:
    static const BindingTable& Defaults();
    static ParsedBindings Parse(std::string_view stored);
    // Only the actions that differ from their defaults; empty when none does.
    static std::string Format(const BindingTable& table);

    // The code as a name that lives for the run, or empty when it is no known code.
    static std::string_view KnownKeyCode(std::string_view code);
    static std::string_view KnownPadCode(std::string_view code);

    // For each action, the other actions that share one of its codes (a key and a pad button never
    // clash with each other).
    static std::array<std::vector<std::size_t>, kControlActions.size()> Clashes(const BindingTable& table);
    // Whether the code in slot `slot` of `action` (0 and 1 the keys, kKeySlots the pad) is also bound
    // to another action's slot of the same kind.
    static bool Clashes(const BindingTable& table, std::size_t action, std::size_t slot);

    // The code as the page shows it: a key by its name on the player's layout, "Left mouse",
    // a pad button as printed on common pads ("A", "RT", "D-pad up"); "-" for a free slot.
    static std::string DisplayName(std::string_view code);

    // The input state's table: the kit's defaults with every rebindable source of the actions
    // replaced by `table`'s.
    static std::vector<InputBinding> InputTable(const BindingTable& table);
};

} // namespace s30
