/*
 * Runs the panel on which a player gives an action a new key, mouse button or pad button. A click
 * on a slot sets waitAction and waitSlot, Update then looks for the next press, and Assign puts
 * its code in the table, stores it and redraws. waitAction doubles as the state: a value below the
 * number of actions means that a slot waits. StopWaiting ends that state and has to run before
 * Show, or the slot would still be drawn as waiting.
 */
#include "frontend/ControlsMenu.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {

constexpr glm::vec4 kClashColour{1.0f, 0.35f, 0.3f, 1.0f};
constexpr glm::vec4 kSlotColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kWaitColour{1.0f, 0.82f, 0.35f, 1.0f};

std::string_view SlotSuffix(std::size_t slot) {
    return slot == ControlsMenu::kPadSlot ? "Pad" : slot == 0 ? "Key1" : "Key2";
}

// Returns a reference into the table, so that Assign can write through it.
std::string_view& Code(BindingTable& table, std::size_t action, std::size_t slot) {
    return slot == ControlsMenu::kPadSlot ? table[action].pad : table[action].keys[slot];
}

} // namespace

std::string ControlsMenu::SlotName(std::size_t action, std::size_t slot) {
    return std::string(kControlActions[action].name) + std::string(SlotSuffix(slot));
}

void ControlsMenu::OpenFrom(GameObject& from) {
    returnTo = &from;
    from.SetActive(false);
    gameObject().SetActive(true);
}

void ControlsMenu::OnEnable() {
    backKey.Reset();
    StopWaiting();
    Show();
}

void ControlsMenu::Show() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    // Read again on every call, so changes made elsewhere show up. The problems Parse finds are
    // dropped here, since ControlSettingsSync writes them out.
    bindings = prefs ? ControlBindings::Parse(PlayerRecord::ControlBindings(*prefs)).table
                     : ControlBindings::Defaults();
    ShowStoredRows(prefs);
    for (std::size_t a = 0; a < kControlActions.size(); ++a) {
        for (std::size_t s = 0; s <= kPadSlot; ++s) {
            const Slot& slot = slots[a][s];
            if (!slot.label) {
                continue;
            }
            const std::string_view code = Code(bindings, a, s);
            const bool clash = ControlBindings::Clashes(bindings, a, s);
            if (waitAction == a && waitSlot == s) {
                slot.label->text = s == kPadSlot ? "PRESS A BUTTON" : "PRESS A KEY";
                slot.label->colour = kWaitColour;
            } else {
                slot.label->text = ControlBindings::DisplayName(code) + (clash ? " !" : "");
                slot.label->colour = clash ? kClashColour : kSlotColour;
            }
        }
    }
    if (!status) {
        return;
    }
    if (waiting()) {
        const std::string caption(kControlActions[waitAction].caption);
        status->text = waitSlot == kPadSlot ? "Press a pad button for " + caption + " - Start cancels"
                                            : "Press a key or mouse button for " + caption +
                                                  " - Escape cancels, Backspace clears";
        return;
    }
    std::string clashes;
    const auto all = ControlBindings::Clashes(bindings);
    for (std::size_t a = 0; a < all.size(); ++a) {
        for (std::size_t other : all[a]) {
            // Each clash is in both actions' lists; this keeps one of the two. If FIRE (4) and
            // JUMP (7) share a key, it is listed at 4 as "FIRE and JUMP" and skipped at 7.
            if (other > a) {
                clashes += (clashes.empty() ? "" : ", ") + std::string(kControlActions[a].caption) + " and " +
                           std::string(kControlActions[other].caption);
            }
        }
    }
    status->text = clashes.empty() ? "Every action has keys of its own." : "! Shared: " + clashes;
    status->colour = clashes.empty() ? kSlotColour : kClashColour;
}

void ControlsMenu::Store(const BindingTable& table) {
    if (PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        // For the default table Format gives an empty text, which Parse reads as the defaults
        // again.
        PlayerRecord::SetControlBindings(*prefs, ControlBindings::Format(table));
    }
    bindings = table;
}

// The table keeps the view, so `code` must be empty or come from KnownKeyCode or KnownPadCode.
void ControlsMenu::Assign(std::string_view code) {
    BindingTable table = bindings;
    // Must come before StopWaiting, which moves waitAction one past the last action, outside the
    // table.
    Code(table, waitAction, waitSlot) = code;
    StopWaiting();
    Store(table);
    Show();
}

void ControlsMenu::StopWaiting() {
    waitAction = kControlActions.size();
    // Tapped is not asked while a slot waits, so a back press noted before the wait would still be
    // armed afterwards, and releasing the Escape that cancelled the wait would close the panel.
    backKey.Reset();
    HoldFocus();
}

void ControlsMenu::HoldFocus() {
    if (auto* ui = engine().Get<UiSystem>()) {
        ui->holdFocus = waiting();
    }
}

void ControlsMenu::OnDisable() {
    StopWaiting();
}

void ControlsMenu::Update() {
    const InputState* input = engine().Get<InputState>();
    // Ends the eating once all three buttons are up, for a press that led to no click; otherwise a
    // later, unrelated click would be lost.
    if (eatClick && input && !input->GetMouseButton("left") && !input->GetMouseButton("right") &&
        !input->GetMouseButton("middle")) {
        eatClick = false;
    }
    if (!waiting()) {
        if (backKey.Tapped(engine())) {
            Back();
        }
        return;
    }
    // The press that began the wait (a pad's A acts on the frame it goes down) is not the answer.
    if (!input || engine().frameCount() <= waitFrom) {
        return;
    }
    const std::string_view key = input->FirstPressed(InputSource::Key);
    const std::string_view pad = input->FirstPressed(InputSource::GamepadButton);
    const std::string_view mouse = input->FirstPressed(InputSource::MouseButton);
    // B cancels only for a key slot, because for the pad slot it is a valid answer. Escape and
    // Start are tested first, so neither can be assigned here.
    if (key == "escape" || pad == "start" || (waitSlot != kPadSlot && pad == "b")) {
        StopWaiting();
        Show();
    } else if (waitSlot == kPadSlot) {
        if (!pad.empty()) {
            Assign(ControlBindings::KnownPadCode(pad));
        }
    } else if (key == "backspace" || key == "delete") {
        // An empty code frees the slot.
        Assign({});
    } else if (!key.empty()) {
        Assign(ControlBindings::KnownKeyCode(key));
    } else if (!mouse.empty()) {
        eatClick = true;
        // The joined string is a temporary, but KnownKeyCode returns a view of its own constant,
        // so the stored code outlives this statement.
        Assign(ControlBindings::KnownKeyCode("mouse " + std::string(mouse)));
    }
}

void ControlsMenu::OnClick(GameObject& pressed) {
    if (eatClick) {
        eatClick = false;
        return;
    }
    // During a wait no widget acts, "Back" and "Reset" included.
    if (waiting()) {
        return;
    }
    const std::string& command = pressed.name();
    if (command == "Back") {
        Back();
        return;
    }
    if (command == "Reset") {
        Store(ControlBindings::Defaults());
        if (PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
            for (const SettingRow& row : kPadSettingRows) {
                PlayerRecord::SetFloatSetting(*prefs, row.key, record::Key(row.key).floatDefault);
            }
        }
        Show();
        return;
    }
    for (std::size_t a = 0; a < kControlActions.size(); ++a) {
        for (std::size_t s = 0; s <= kPadSlot; ++s) {
            // The widget's name is the command: the second key slot of Jump is "JumpKey2".
            if (command == SlotName(a, s)) {
                waitAction = a;
                waitSlot = s;
                // A wait begun in frame 100 takes its answer from frame 101 on.
                waitFrom = engine().frameCount();
                HoldFocus();
                Show();
                return;
            }
        }
    }
    PagesCommand(command, engine().Get<PreferenceStore>());
}

void ControlsMenu::Back() {
    StopWaiting();
    gameObject().SetActive(false);
    if (returnTo) {
        returnTo->SetActive(true);
    }
}

} // namespace s30
