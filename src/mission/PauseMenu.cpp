#include "mission/PauseMenu.h"

#include <string>

#include "frontend/FrontendNumbers.h"
#include "frontend/SettingMenu.h"
#include "mission/MissionPanels.h"
#include "platform/engine/Engine.h"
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

// Greys out the button of the stored state; a text that is neither leaves the pair as laid out.
void ShowPair(const std::string& stored, Button* onButton, Button* offButton) {
    bool on = false;
    if (stored == record::kOn) {
        on = true;
    } else if (stored != record::kOff) {
        return;
    }
    if (onButton) {
        onButton->interactable = !on;
    }
    if (offButton) {
        offButton->interactable = on;
    }
}

void SetActive(GameObject* object, bool value) {
    if (object) {
        object->SetActive(value);
    }
}

} // namespace

void PauseMenu::OnEnable() {
    SetActive(mainPanel, false);
    SetActive(miniMap, false);
    SavedSettings();
}

void PauseMenu::SavedSettings() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs) {
        return;
    }
    if (sliderImage) {
        // From code, so the slider reports no change and nothing is written back.
        sliderImage->SetValueFromCode(
            FrontendNumbers::SliderValue(PlayerRecord::Sensitivity(*prefs), sliderImage->minValue,
                                         sliderImage->maxValue, DefaultSensitivity()));
    }
    ShowSensitivityText();
    ShowPair(PlayerRecord::Music(*prefs), musicOn, musicOff);
    ShowPair(PlayerRecord::Sound(*prefs), soundOn, soundOff);
}

void PauseMenu::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "Resume") {
        Resume();
    } else if (command == "Restart") {
        Restart();
    } else if (command == "Menu") {
        Menu();
    } else if (command == "Sensitivity") {
        StoreSensitivity();
    } else if (command == "MusicOn") {
        SetMusic(true);
    } else if (command == "MusicOff") {
        SetMusic(false);
    } else if (command == "SoundOn") {
        SetSound(true);
    } else if (command == "SoundOff") {
        SetSound(false);
    }
}

void PauseMenu::Resume() {
    engine().SetTimeScale(1.0f);
    gameObject().SetActive(false);
    SetActive(mainPanel, true);
    SetActive(miniMap, true);
}

void PauseMenu::Restart() {
    engine().SetTimeScale(1.0f);
    MissionPanels::LoadRelative(engine(), 0);
}

void PauseMenu::Menu() {
    MissionPanels::LoadRelative(engine(), -1);
}

void PauseMenu::StoreSensitivity() {
    PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs || !sliderImage) {
        return;
    }
    PlayerRecord::SetSensitivity(*prefs, sliderImage->value());
    ShowSensitivityText();
}

void PauseMenu::ShowSensitivityText() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs || !sliderText) {
        return;
    }
    // The text agrees with the slider: a stored value outside its range shows as the nearest end.
    const float lo = sliderImage ? sliderImage->minValue : SettingMenu::kSliderMin;
    const float hi = sliderImage ? sliderImage->maxValue : SettingMenu::kSliderMax;
    const float shown =
        FrontendNumbers::SliderValue(PlayerRecord::Sensitivity(*prefs), lo, hi, DefaultSensitivity());
    sliderText->text = FrontendNumbers::PercentText(shown);
}

void PauseMenu::SetMusic(bool on) {
    if (PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        PlayerRecord::SetMusic(*prefs, std::string(on ? record::kOn : record::kOff));
    }
    if (musicOn) {
        musicOn->interactable = !on;
    }
    if (musicOff) {
        musicOff->interactable = on;
    }
}

void PauseMenu::SetSound(bool on) {
    if (PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        PlayerRecord::SetSound(*prefs, std::string(on ? record::kOn : record::kOff));
    }
    if (soundOn) {
        soundOn->interactable = !on;
    }
    if (soundOff) {
        soundOff->interactable = on;
    }
}

} // namespace s30
