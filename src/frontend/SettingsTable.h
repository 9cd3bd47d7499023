#pragma once
// The player's settings by their record key names, for the console's `set` and `get`: each with the
// values it takes, read from the record and written through the same record writes as the settings
// panel. Names match without case; values are shown as stored ("On", "0.5").
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace s30 {

class PreferenceStore;

struct Setting {
    std::string_view name;  // the record key
    std::string_view range; // the values it takes, for messages and `help`
    std::string (*read)(const PreferenceStore& prefs);
    // Empty when `value` was written, else why it was refused.
    std::string (*write)(PreferenceStore& prefs, std::string_view value);
};

class SettingsTable {
public:
    static std::span<const Setting> All();
    static const Setting* Find(std::string_view name);
    // "Music, Sound, ..." for messages.
    static std::string Names();
};

} // namespace s30
