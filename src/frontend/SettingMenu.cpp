#include "frontend/SettingMenu.h"

#include "frontend/FrontendNumbers.h"
#include "frontend/StoreMenu.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {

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

} // namespace

void SettingMenu::OnEnable() {
    engine().SetTimeScale(1.0f);
    if (const PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        UpdateGold(PlayerRecord::Gold(*prefs));
        UpdateCash(PlayerRecord::Cash(*prefs));
    }
    Subscribe();
    SavedSettings();
    if (StoreMenu* store = shop ? shop->GetComponent<StoreMenu>() : nullptr) {
        store->SetReturnFlags(false, false, false, true, false);
    }
    backKey.Reset();
}

void SettingMenu::OnDisable() {
    Unsubscribe();
}

void SettingMenu::Update() {
    if (backKey.Tapped(engine())) {
        Leave(mainMenu);
    }
}

void SettingMenu::SavedSettings() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs) {
        return;
    }
    if (sliderImage) {
        // From code, so the slider does not report a change and nothing is written back.
        const float stored = PlayerRecord::Sensitivity(*prefs);
        sliderImage->SetValueFromCode(
            FrontendNumbers::SliderValue(stored, sliderImage->minValue, sliderImage->maxValue,
                                         record::Key(RecordKeyId::Sensitivity).floatDefault));
    }
    ShowSensitivityText();
    ShowPair(PlayerRecord::Music(*prefs), musicOn, musicOff);
    ShowPair(PlayerRecord::Sound(*prefs), soundOn, soundOff);
}

void SettingMenu::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "Sensitivity") {
        StoreSensitivity();
    } else if (command == "MusicOn") {
        SetMusic(true);
    } else if (command == "MusicOff") {
        SetMusic(false);
    } else if (command == "SoundOn") {
        SetSound(true);
    } else if (command == "SoundOff") {
        SetSound(false);
    } else if (command == "GetReward") {
        GetReward();
    } else if (command == "Cross") {
        Leave(mainMenu);
    } else if (command == "Get") {
        Leave(shop);
    }
}

void SettingMenu::StoreSensitivity() {
    PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs || !sliderImage) {
        return;
    }
    PlayerRecord::SetSensitivity(*prefs, sliderImage->value());
    ShowSensitivityText();
}

void SettingMenu::ShowSensitivityText() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs || !sliderText) {
        return;
    }
    // The text agrees with the slider: a stored value outside its range shows as the nearest end.
    const float lo = sliderImage ? sliderImage->minValue : kSliderMin;
    const float hi = sliderImage ? sliderImage->maxValue : kSliderMax;
    const float shown = FrontendNumbers::SliderValue(PlayerRecord::Sensitivity(*prefs), lo, hi,
                                                     record::Key(RecordKeyId::Sensitivity).floatDefault);
    sliderText->text = FrontendNumbers::PercentText(shown);
}

void SettingMenu::SetMusic(bool on) {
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

void SettingMenu::SetSound(bool on) {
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

void SettingMenu::Leave(GameObject* panel) {
    gameObject().SetActive(false);
    if (panel) {
        panel->SetActive(true);
    }
}

} // namespace s30
