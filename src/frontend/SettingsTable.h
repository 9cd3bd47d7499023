#pragma once
// The player's settings by their record key names, for the console's `set` and `get`: Music, Sound
// and Sensitivity, every row of the settings pages (kSettingRows) and of the controls panel
// (kPadSettingRows), the graphics settings (RenderScale, FrameCap) and Fullscreen. Each takes the
// values its key allows (On or Off for a switch, the key's range for a float, one of its numbers for
// FrameCap), is read from the record and written through the same record writes as the settings
// pages. Names match without case; values are shown as the game reads them on the desktop ("On",
// "0.5", "60").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/RecordKeys.h"

namespace s30 {

class PreferenceStore;

struct Setting {
    RecordKeyId key;
    std::string_view name; // the record key
    enum class Kind { Switch, Float, FrameCap };
    Kind kind;
    float low = 0.0f; // a float's range
    float high = 0.0f;

    bool IsSwitch() const { return kind == Kind::Switch; }

    // The values it takes, for messages: "On or Off", "0.1 to 3", "30, 60 or 0".
    std::string Range() const;
    std::string Read(const PreferenceStore& prefs) const;
    // Empty when `value` was written, else why it was refused (the record is left as it was).
    std::string Write(PreferenceStore& prefs, std::string_view value) const;
};

class SettingsTable {
public:
    static const std::vector<Setting>& All();
    static const Setting* Find(std::string_view name);
    // "Music, Sound, ..." for messages.
    static std::string Names();
};

} // namespace s30
