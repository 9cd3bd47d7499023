#pragma once
// The settings pages and the rows on them: which record key each row sets, its caption and how its
// value reads. A float key is a slider over its range, an on/off key one button whose label says
// "ON" or "OFF", an int key one button that steps through its choices and names the one in use. The
// settings panel and the mission's settings overlay lay out the same rows, so a
// setting reads the same wherever it is changed. Music, Sound and Sensitivity keep their own
// controls (SettingsControls), which the layout puts on the first pages. The touch page also leads
// to the touch layout editor ("EditLayout").
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "record/RecordKeys.h"

namespace s30 {

enum class SettingsPage { Audio, Graphics, View, Look, Aim, Touch, Cues };

struct SettingsPageInfo {
    SettingsPage page;
    std::string_view name;  // the tab button is "<name>Page", the page object "<name>Settings"
    std::string_view title; // the tab's label
};

inline constexpr std::array<SettingsPageInfo, 7> kSettingsPages{{
    {SettingsPage::Audio, "Audio", "AUDIO"},
    {SettingsPage::Graphics, "Graphics", "GRAPHICS"},
    {SettingsPage::View, "View", "VIEW"},
    {SettingsPage::Look, "Look", "LOOK"},
    {SettingsPage::Aim, "Aim", "AIM HELP"},
    {SettingsPage::Touch, "Touch", "TOUCH"},
    {SettingsPage::Cues, "Cues", "CUES"},
}};

enum class ValueFormat {
    Percent,  // 0.5 reads "50%"
    Times,    // 1.25 reads "x1.25"
    Turn,     // 120 reads "120/s" (degrees a second)
    FrameCap, // 30 reads "30 FPS", 0 "NO CAP"
    Degrees,  // 60 reads "60°"
};

struct SettingRow {
    RecordKeyId key;
    SettingsPage page;
    std::string_view caption;
    ValueFormat format = ValueFormat::Times;
    // An int key's values, in the order a press steps through them.
    std::span<const int> choices = {};
};

inline constexpr std::array<SettingRow, 20> kSettingRows{{
    {RecordKeyId::RenderScale, SettingsPage::Graphics, "RENDER SCALE", ValueFormat::Percent},
    {RecordKeyId::FrameCap, SettingsPage::Graphics, "FRAME CAP", ValueFormat::FrameCap, record::kFrameCaps},
    {RecordKeyId::MouseSensitivity, SettingsPage::Look, "MOUSE"},
    {RecordKeyId::ZoomSensitivity, SettingsPage::Look, "ZOOM AIM"},
    {RecordKeyId::InvertY, SettingsPage::Look, "INVERT Y"},
    {RecordKeyId::AimSlowDown, SettingsPage::Aim, "SLOW-DOWN"},
    {RecordKeyId::AimPull, SettingsPage::Aim, "ZOOM PULL"},
    {RecordKeyId::AutoFire, SettingsPage::Aim, "AUTO-FIRE"},
    {RecordKeyId::StickFloating, SettingsPage::Touch, "FLOATING"},
    {RecordKeyId::StickSize, SettingsPage::Touch, "STICK SIZE", ValueFormat::Percent},
    {RecordKeyId::StickDeadZone, SettingsPage::Touch, "DEAD ZONE", ValueFormat::Percent},
    // Volumes, the battery saver and the view's comfort settings.
    {RecordKeyId::MusicVolume, SettingsPage::Audio, "MUSIC LEVEL", ValueFormat::Percent},
    {RecordKeyId::SoundVolume, SettingsPage::Audio, "SOUND LEVEL", ValueFormat::Percent},
    {RecordKeyId::BatterySaver, SettingsPage::Graphics, "BATTERY SAVER"},
    {RecordKeyId::FieldOfView, SettingsPage::View, "FIELD OF VIEW", ValueFormat::Degrees},
    {RecordKeyId::HudScale, SettingsPage::View, "HUD SIZE", ValueFormat::Percent},
    {RecordKeyId::CameraShake, SettingsPage::View, "VIEW SHAKE"},
    {RecordKeyId::ViewBob, SettingsPage::View, "WALK BOB"},
    // Markers told apart without red and green, and the fight's sounds shown on screen.
    {RecordKeyId::ColourBlindMarkers, SettingsPage::Cues, "SAFE COLOURS"},
    {RecordKeyId::SoundCues, SettingsPage::Cues, "SOUND CUES"},
}};

// The pad's rows, shown on the controls panel (ControlsMenu) rather than on the pages.
inline constexpr std::array<SettingRow, 3> kPadSettingRows{{
    {RecordKeyId::PadLookSpeed, SettingsPage::Look, "PAD LOOK", ValueFormat::Turn},
    {RecordKeyId::PadDeadZone, SettingsPage::Look, "DEAD ZONE", ValueFormat::Percent},
    {RecordKeyId::PadCurve, SettingsPage::Look, "CURVE", ValueFormat::Times},
}};

// The name of a row's widget (its key's name) and of its value text ("<key>Text").
std::string_view SettingWidgetName(const SettingRow& row);
std::string SettingValueTextName(const SettingRow& row);
// A slider row's value, or a choice row's, as the row shows it.
std::string SettingValueText(const SettingRow& row, float value);
// The label of an on/off button in either state: a word, so the state never shows by colour alone.
std::string_view SwitchLabel(bool on);

} // namespace s30
