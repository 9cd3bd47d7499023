#pragma once
// The three settings controls that the settings panel and the pause panel both carry: the music and
// sound on/off pairs and the look-sensitivity slider with its percentage text. A change is written
// to the record the moment it is made; showing the controls reads the record back without writing
// anything. Of each pair the button of the stored state is greyed out and shows its mark (a child
// named kChosenMark, a bar under the label), so the state never reads by the grey alone; a stored
// text that is neither "On" nor "Off" leaves the pair as the scene laid it out.
//
// A controller derives from this for the fields the scene wires, shows the stored settings from its
// own show hook and hands its settings commands over from its own OnClick.
#include <string_view>

namespace s30 {

class Button;
class PreferenceStore;
class Slider;
class Text;

// The child of an on/off pair's button that marks it as the stored state.
inline constexpr std::string_view kChosenMark = "Chosen";

class SettingsControls {
public:
    // The slider's range as the scenes lay it out.
    static constexpr float kSliderMin = 0.05f;
    static constexpr float kSliderMax = 0.95f;

    Slider* sliderImage = nullptr;
    Text* sliderText = nullptr;
    Button* musicOn = nullptr;
    Button* musicOff = nullptr;
    Button* soundOn = nullptr;
    Button* soundOff = nullptr;

    // Shows the stored settings on the controls; without a record it leaves them as they are.
    void ShowStoredSettings(const PreferenceStore* prefs);

    // Carries out "Sensitivity", "MusicOn", "MusicOff", "SoundOn" or "SoundOff" and returns true;
    // any other command is not a settings command and does nothing.
    bool SettingsCommand(std::string_view command, PreferenceStore* prefs);

private:
    void StoreSensitivity(PreferenceStore* prefs);
    void ShowSensitivityText(const PreferenceStore* prefs);
    void SetMusic(PreferenceStore* prefs, bool on);
    void SetSound(PreferenceStore* prefs, bool on);
};

} // namespace s30
