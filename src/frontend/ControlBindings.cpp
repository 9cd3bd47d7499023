/*
 * Turns the stored text of rebound controls into a table of codes and back, finds codes that
 * actions share, and builds the binding list for the input state. Text goes through Parse into a
 * BindingTable, which Format, Clashes and InputTable then read. Defaults is both the table Parse
 * starts from and the one Format compares with. A table holds string views and owns no characters,
 * so a code from outside has to pass through KnownKeyCode or KnownPadCode, which return the
 * constant name. BelongsTo settles which kit bindings are rebindable, both when defaults are
 * collected and when InputTable drops them.
 */
#include "frontend/ControlBindings.h"

#include <algorithm>

#include "platform/input/KeyNames.h"
#include "platform/input/PadNames.h"
#include "platform/input/SdlKeyName.h"

namespace s30 {

namespace {

// An entry in quotes, built by appending: GCC 12's optimiser warns falsely (-Wrestrict) on a
// literal prefixed to a temporary string.
std::string Quoted(std::string_view entry) {
    std::string quoted = "'";
    quoted += entry;
    quoted += '\'';
    return quoted;
}

// The codes in full, as the record stores them. MouseCode and KnownKeyCode return views of these
// literals, so a table may keep them.
constexpr std::array<std::string_view, 3> kMouseCodes = {"mouse left", "mouse right", "mouse middle"};
constexpr std::string_view kMousePrefix = "mouse ";

// Triggers are axes to the input state but are bound like buttons. Any other axis fails this test
// and so stays out of the rebindable set.
bool IsTrigger(const InputBinding& b) {
    return b.source == InputSource::GamepadAxis && IsPadTrigger(b.code);
}

// Whether a kit binding is one of `action`'s rebindable sources.
bool BelongsTo(const InputBinding& b, const ControlAction& action) {
    if (b.name != action.button) {
        return false;
    }
    switch (b.source) {
    case InputSource::Key:
        // Two actions can share an axis name and differ only in sign: on "Vertical", a key with
        // scale 1 belongs to MoveForward and one with -1 to MoveBack.
        return b.scale == action.scale;
    case InputSource::MouseButton:
    case InputSource::GamepadButton:
        return true;
    case InputSource::GamepadAxis:
        return IsTrigger(b);
    default:
        return false;
    }
}

// Compares with the prefix cut off: "left" equals "mouse left" from its seventh character on, and
// the full code is returned. An unknown button gives an empty view.
std::string_view MouseCode(std::string_view button) {
    for (std::string_view code : kMouseCodes) {
        if (code.substr(kMousePrefix.size()) == button) {
            return code;
        }
    }
    return {};
}

// The order of the kit's table decides the slots: an action's first two keys or mouse buttons fill
// its key slots, its first pad button or trigger the pad slot. Later ones find no slot, and
// InputTable leaves them out too, because BelongsTo still holds for them.
BindingTable MakeDefaults() {
    BindingTable table{};
    for (std::size_t i = 0; i < kControlActions.size(); ++i) {
        ActionBinding& binding = table[i];
        std::size_t keys = 0;
        for (const InputBinding& b : kDefaultBindings) {
            if (!BelongsTo(b, kControlActions[i])) {
                continue;
            }
            if ((b.source == InputSource::Key || b.source == InputSource::MouseButton) && keys < kKeySlots) {
                binding.keys[keys++] = b.source == InputSource::Key ? b.code : MouseCode(b.code);
            } else if ((b.source == InputSource::GamepadButton || IsTrigger(b)) && binding.pad.empty()) {
                binding.pad = b.code;
            }
        }
    }
    return table;
}

// Keeps empty parts, since an empty code means a free slot: "f,,x" gives "f", "" and "x", and
// empty text gives one empty part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

std::string_view PadLabel(std::string_view code) {
    constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
        {"a", "A"},
        {"b", "B"},
        {"x", "X"},
        {"y", "Y"},
        {"back", "Back"},
        {"start", "Start"},
        {"leftshoulder", "LB"},
        {"rightshoulder", "RB"},
        {"lefttrigger", "LT"},
        {"righttrigger", "RT"},
        {"dpup", "D-pad up"},
        {"dpdown", "D-pad down"},
        {"dpleft", "D-pad left"},
        {"dpright", "D-pad right"},
        {"leftstick", "Left stick"},
        {"rightstick", "Right stick"},
    };
    for (const auto& [name, label] : kLabels) {
        if (name == code) {
            return label;
        }
    }
    return {};
}

} // namespace

const BindingTable& ControlBindings::Defaults() {
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const BindingTable defaults = MakeDefaults();
    return defaults;
}

std::string_view ControlBindings::KnownKeyCode(std::string_view code) {
    for (std::string_view k : kKeyNames) {
        if (k == code) {
            // Returns the table's own view, not the equal `code`: the caller's characters may
            // belong to a string that is gone long before the binding table is.
            return k;
        }
    }
    for (std::string_view m : kMouseCodes) {
        if (m == code) {
            return m;
        }
    }
    return {};
}

std::string_view ControlBindings::KnownPadCode(std::string_view code) {
    for (std::string_view b : kPadButtonNames) {
        if (b == code) {
            return b;
        }
    }
    for (std::string_view a : kPadAxisNames) {
        // Stick axes are in this list as well; the trigger test refuses them, so they come back
        // empty like an unknown name.
        if (a == code && IsPadTrigger(a)) {
            return a;
        }
    }
    return {};
}

ParsedBindings ControlBindings::Parse(std::string_view stored) {
    // Starting from the defaults means that an action with no entry, or with one that is refused
    // below, needs no further handling.
    ParsedBindings parsed{Defaults(), {}};
    if (stored.empty()) {
        return parsed;
    }
    for (std::string_view entry : Split(stored, ';')) {
        // A doubled or trailing ';' yields an empty entry, which is passed over without a report.
        if (entry.empty()) {
            continue;
        }
        const std::size_t equals = entry.find('=');
        // Without a '=' the position is npos and the whole entry becomes the name. The npos test
        // below then refuses even a bare "Jump", and it must come before `equals + 1`, which would
        // wrap to 0.
        const std::string_view name = entry.substr(0, equals);
        const auto action = std::find_if(kControlActions.begin(), kControlActions.end(),
                                         [&](const ControlAction& a) { return a.name == name; });
        if (equals == std::string_view::npos || action == kControlActions.end()) {
            parsed.problems.push_back(Quoted(entry) + " names no action: left out");
            continue;
        }
        const std::vector<std::string_view> codes = Split(entry.substr(equals + 1), ',');
        // The separators must be there even for free slots: "Jump=f,,x" splits into three codes
        // and passes, while "Jump=f" gives one and is refused.
        if (codes.size() != kKeySlots + 1) {
            parsed.problems.push_back(Quoted(entry) + " does not hold two keys and a pad button: " +
                                      std::string(name) + " keeps its defaults");
            continue;
        }
        ActionBinding binding;
        bool known = true;
        for (std::size_t k = 0; k < kKeySlots; ++k) {
            binding.keys[k] = KnownKeyCode(codes[k]);
            // An empty result means "unknown" only when the stored code was not empty; an empty
            // code is a valid free slot.
            known = known && (codes[k].empty() || !binding.keys[k].empty());
        }
        binding.pad = KnownPadCode(codes[kKeySlots]);
        known = known && (codes[kKeySlots].empty() || !binding.pad.empty());
        if (!known) {
            parsed.problems.push_back(Quoted(entry) + " holds a key or button the game does not know: " +
                                      std::string(name) + " keeps its defaults");
            continue;
        }
        // Written only once all three codes have passed, so one bad code never leaves an action
        // half changed. If an action is listed twice, the later valid entry wins.
        parsed.table[std::size_t(action - kControlActions.begin())] = binding;
    }
    return parsed;
}

std::string ControlBindings::Format(const BindingTable& table) {
    std::string out;
    for (std::size_t i = 0; i < kControlActions.size(); ++i) {
        const ActionBinding& b = table[i];
        if (b == Defaults()[i]) {
            continue;
        }
        if (!out.empty()) {
            out += ';';
        }
        // All three codes are written even if just one differs, as Parse demands. An action with
        // every slot cleared becomes "Jump=,,", which is not the same as leaving it out: that
        // would bring its defaults back.
        out += std::string(kControlActions[i].name) + "=" + std::string(b.keys[0]) + "," +
               std::string(b.keys[1]) + "," + std::string(b.pad);
    }
    return out;
}

bool ControlBindings::Clashes(const BindingTable& table, std::size_t action, std::size_t slot) {
    // `slot` may equal kKeySlots, which stands for the pad; only larger values are out of range.
    if (action >= table.size() || slot > kKeySlots) {
        return false;
    }
    const bool pad = slot == kKeySlots;
    const std::string_view code = pad ? table[action].pad : table[action].keys[slot];
    // Free slots hold equal empty codes, so without this test they would clash with each other.
    if (code.empty()) {
        return false;
    }
    for (std::size_t other = 0; other < table.size(); ++other) {
        const ActionBinding& b = table[other];
        const bool shared =
            pad ? b.pad == code : std::find(b.keys.begin(), b.keys.end(), code) != b.keys.end();
        // The action itself is not counted, so the same key in both of its slots is no clash.
        if (other != action && shared) {
            return true;
        }
    }
    return false;
}

std::array<std::vector<std::size_t>, kControlActions.size()>
ControlBindings::Clashes(const BindingTable& table) {
    std::array<std::vector<std::size_t>, kControlActions.size()> clashes;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < table.size(); ++j) {
            if (i == j) {
                continue;
            }
            const ActionBinding& b = table[j];
            // Any key slot is held against any key slot: "f" as the first key of one action
            // clashes with "f" as the second of another. However many codes two actions share, `j`
            // is added once. The relation runs both ways, so each pair turns up in both actions'
            // lists.
            const bool shared = std::any_of(table[i].keys.begin(), table[i].keys.end(),
                                            [&](std::string_view k) {
                                                return !k.empty() && std::find(b.keys.begin(), b.keys.end(),
                                                                               k) != b.keys.end();
                                            }) ||
                                (!table[i].pad.empty() && table[i].pad == b.pad);
            if (shared) {
                clashes[i].push_back(j);
            }
        }
    }
    return clashes;
}

std::string ControlBindings::DisplayName(std::string_view code) {
    if (code.empty()) {
        return "-";
    }
    if (code.starts_with(kMousePrefix)) {
        std::string button(code.substr(kMousePrefix.size()));
        // Upper-cases by the distance between the letter ranges, so "left" becomes "Left" and the
        // result "Left mouse". This needs a button name that begins with a lower-case ASCII
        // letter, as those in kMouseCodes do.
        button[0] = char(button[0] - 'a' + 'A');
        return button + " mouse";
    }
    if (const std::string_view pad = PadLabel(code); !pad.empty()) {
        return std::string(pad);
    }
    const std::string onLayout = KeyDisplayName(code);
    // A key for which the layout gives no name is shown by its code.
    return onLayout.empty() ? std::string(code) : onLayout;
}

std::vector<InputBinding> ControlBindings::InputTable(const BindingTable& table) {
    std::vector<InputBinding> out;
    for (const InputBinding& b : kDefaultBindings) {
        // Kit bindings that belong to no action pass through unchanged. The rebindable ones are
        // dropped here, or a default key would go on working beside the one that replaced it.
        const bool rebound = std::any_of(kControlActions.begin(), kControlActions.end(),
                                         [&](const ControlAction& a) { return BelongsTo(b, a); });
        if (!rebound) {
            out.push_back(b);
        }
    }
    for (std::size_t i = 0; i < kControlActions.size(); ++i) {
        const ControlAction& action = kControlActions[i];
        for (std::string_view key : table[i].keys) {
            if (key.starts_with(kMousePrefix)) {
                // The input state takes the bare button name, so "mouse left" goes out as "left".
                // The scale goes with it: a mouse button on MoveBack drives "Vertical" with -1, as
                // a key would.
                out.push_back(
                    {action.button, InputSource::MouseButton, key.substr(kMousePrefix.size()), action.scale});
            } else if (!key.empty()) {
                out.push_back({action.button, InputSource::Key, key, action.scale});
            }
        }
        if (!table[i].pad.empty()) {
            // The pad slot stores buttons and triggers alike by name; the source has to be worked
            // out again here.
            const InputSource source =
                IsPadTrigger(table[i].pad) ? InputSource::GamepadAxis : InputSource::GamepadButton;
            out.push_back({action.button, source, table[i].pad, action.scale});
        }
    }
    return out;
}

} // namespace s30
