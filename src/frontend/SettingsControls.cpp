#include "frontend/SettingsControls.h"

#include <cmath>
#include <string>

#include "frontend/FrontendNumbers.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {

constexpr float DefaultSensitivity() {
    return record::Key(RecordKeyId::Sensitivity).floatDefault;
}

void ShowChosen(Button* button, bool chosen) {
    if (!button) {
        return;
    }
    button->interactable = !chosen;
    if (GameObject* mark = button->gameObject().FindDescendant(kChosenMark)) {
        mark->SetActive(chosen);
    }
}

void ShowPair(Button* onButton, Button* offButton, bool on) {
    ShowChosen(onButton, on);
    ShowChosen(offButton, !on);
}

// Greys out the button of the stored state; a text that is neither leaves the pair as laid out.
void ShowStoredPair(const std::string& stored, Button* onButton, Button* offButton) {
    if (stored == record::kOn) {
        ShowPair(onButton, offButton, true);
    } else if (stored == record::kOff) {
        ShowPair(onButton, offButton, false);
    }
}

std::string OnOffText(bool on) {
    return std::string(on ? record::kOn : record::kOff);
}

} // namespace

void SettingsControls::ShowStoredSettings(const PreferenceStore* prefs) {
    if (!prefs) {
        return;
    }
    if (sliderImage) {
        // From code, so the slider reports no change and nothing is written back.
        sliderImage->SetValueFromCode(
            FrontendNumbers::SliderValue(PlayerRecord::Sensitivity(*prefs), sliderImage->minValue,
                                         sliderImage->maxValue, DefaultSensitivity()));
    }
    ShowSensitivityText(prefs);
    ShowStoredPair(PlayerRecord::Music(*prefs), musicOn, musicOff);
    ShowStoredPair(PlayerRecord::Sound(*prefs), soundOn, soundOff);
}

bool SettingsControls::SettingsCommand(std::string_view command, PreferenceStore* prefs) {
    if (command == "Sensitivity") {
        StoreSensitivity(prefs);
    } else if (command == "MusicOn") {
        SetMusic(prefs, true);
    } else if (command == "MusicOff") {
        SetMusic(prefs, false);
    } else if (command == "SoundOn") {
        SetSound(prefs, true);
    } else if (command == "SoundOff") {
        SetSound(prefs, false);
    } else {
        return false;
    }
    return true;
}

void SettingsControls::StoreSensitivity(PreferenceStore* prefs) {
    if (!prefs || !sliderImage) {
        return;
    }
    PlayerRecord::SetSensitivity(*prefs, sliderImage->value());
    ShowSensitivityText(prefs);
}

void SettingsControls::ShowSensitivityText(const PreferenceStore* prefs) {
    if (!prefs || !sliderText) {
        return;
    }
    // The stored value itself, not the slider's: a stored 0.98 shows 98% though the slider stops at
    // its end. Only a value that is not a number falls back on the default, as the slider does.
    const float stored = PlayerRecord::Sensitivity(*prefs);
    sliderText->text = FrontendNumbers::PercentText(std::isnan(stored) ? DefaultSensitivity() : stored);
}

void SettingsControls::SetMusic(PreferenceStore* prefs, bool on) {
    if (prefs) {
        PlayerRecord::SetMusic(*prefs, OnOffText(on));
    }
    ShowPair(musicOn, musicOff, on);
}

void SettingsControls::SetSound(PreferenceStore* prefs, bool on) {
    if (prefs) {
        PlayerRecord::SetSound(*prefs, OnOffText(on));
    }
    ShowPair(soundOn, soundOff, on);
}

} // namespace s30
