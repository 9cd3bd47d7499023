/*
 * Switches between the settings pages and keeps their rows in step with the record. A press comes
 * in as a widget's name and is matched against the editor command, then the page names, then the
 * rows. A changed row is written to the record first and then shown again from it, so the widget
 * shows what the record gives back. Reads go through `touchScreen`, which has to be right before
 * rows are shown or pressed.
 */
#include "frontend/SettingsPages.h"

#include <algorithm>
#include <string>

#include "frontend/TouchLayoutEditor.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "record/PlayerRecord.h"

namespace s30 {

int SettingsPages::ChoiceSetting(const PreferenceStore& prefs, const SettingRow& row) const {
    const RecordKey& key = record::Key(row.key);
    const int fallback = touchScreen ? key.touchIntDefault : key.intDefault;
    const int stored = PlayerRecord::IntSetting(prefs, row.key, touchScreen);
    // A stored number outside the row's choices, left by a hand edit for instance, reads as the
    // default for the device.
    return std::find(row.choices.begin(), row.choices.end(), stored) != row.choices.end() ? stored : fallback;
}

void SettingsPages::ShowPage(std::size_t index) {
    if (index >= tabs.size()) {
        return;
    }
    shown = index;
    // Every tab is set on each call, not just the old and new one, so the result doesn't depend on
    // how the scene left them.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const Tab& tab = tabs[i];
        for (GameObject* shownWithPage : {tab.page, tab.mark}) {
            if (shownWithPage) {
                shownWithPage->SetActive(i == index);
            }
        }
        if (tab.button) {
            tab.button->interactable = i != index;
        }
    }
}

void SettingsPages::ShowStoredRows(const PreferenceStore* prefs) {
    if (!prefs) {
        return;
    }
    for (const RowWidgets& widgets : rows) {
        ShowRow(widgets, *prefs);
    }
}

void SettingsPages::ShowRow(const RowWidgets& widgets, const PreferenceStore& prefs) {
    // `row` is read without a check, so each entry in `rows` must have it set; the widgets
    // themselves may be null.
    const RecordKeyId key = widgets.row->key;
    if (record::Key(key).type == RecordType::Int) {
        if (widgets.toggleLabel) {
            widgets.toggleLabel->text =
                SettingValueText(*widgets.row, float(ChoiceSetting(prefs, *widgets.row)));
        }
    } else if (record::Key(key).type == RecordType::Float) {
        const float value = PlayerRecord::FloatSetting(prefs, key, touchScreen);
        if (widgets.slider) {
            // From code, so the slider reports no change and nothing is written back.
            widgets.slider->SetValueFromCode(value);
        }
        if (widgets.valueText) {
            widgets.valueText->text = SettingValueText(*widgets.row, value);
        }
    } else if (widgets.toggleLabel) {
        widgets.toggleLabel->text =
            std::string(SwitchLabel(PlayerRecord::SwitchSetting(prefs, key, touchScreen)));
    }
}

bool SettingsPages::PagesCommand(std::string_view command, PreferenceStore* prefs) {
    if (command == "EditLayout") {
        // The command counts as taken even when the editor or the panel isn't wired; then nothing
        // is hidden, so the player is not left without a panel.
        if (layoutEditor && pagesPanel) {
            layoutEditor->returnPanel = pagesPanel;
            pagesPanel->SetActive(false);
            layoutEditor->gameObject().SetActive(true);
        }
        return true;
    }
    for (std::size_t i = 0; i < kSettingsPages.size(); ++i) {
        const std::string_view name = kSettingsPages[i].name;
        // The 4 is the length of "Page": "AudioPage" has 9 characters, 5 for "Audio" and 4 for the
        // ending. An exact length keeps longer names from matching.
        if (command.size() == name.size() + 4 && command.substr(0, name.size()) == name &&
            command.substr(name.size()) == "Page") {
            ShowPage(i);
            return true;
        }
    }
    for (const RowWidgets& widgets : rows) {
        if (command != SettingWidgetName(*widgets.row)) {
            continue;
        }
        if (prefs) {
            const RecordKeyId key = widgets.row->key;
            if (widgets.slider) {
                PlayerRecord::SetFloatSetting(*prefs, key, widgets.slider->value());
            } else if (record::Key(key).type == RecordType::Int) {
                const std::span<const int> choices = widgets.row->choices;
                const auto at =
                    std::find(choices.begin(), choices.end(), ChoiceSetting(*prefs, *widgets.row));
                // Steps to the following choice and wraps: of three choices, index 1 goes to 2 and
                // index 2 to (2 + 1) % 3 = 0. Empty choices give `at == end`, which avoids a
                // modulo by zero, and the check below then skips the write.
                const std::size_t next =
                    at == choices.end() ? 0 : std::size_t(at - choices.begin() + 1) % choices.size();
                if (!choices.empty()) {
                    PlayerRecord::SetIntSetting(*prefs, key, choices[next]);
                }
            } else {
                // Flips the state as the row shows it, so a setting still following the device
                // turns to the opposite of what the player sees.
                PlayerRecord::SetSwitchSetting(*prefs, key,
                                               !PlayerRecord::SwitchSetting(*prefs, key, touchScreen));
            }
            ShowRow(widgets, *prefs);
        }
        return true;
    }
    return false;
}

} // namespace s30
