#include "frontend/SettingsTable.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <strings.h>

#include "frontend/SettingsControls.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// "On" or "Off", either spelt in any case; nullopt for anything else.
std::optional<bool> OnOff(std::string_view value) {
    if (SameNoCase(value, record::kOn)) {
        return true;
    }
    if (SameNoCase(value, record::kOff)) {
        return false;
    }
    return std::nullopt;
}

std::string ShortestFloat(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

std::string WriteSensitivity(PreferenceStore& prefs, std::string_view value) {
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) {
        return "'" + std::string(value) + "' is not a number";
    }
    if (number < SettingsControls::kSliderMin || number > SettingsControls::kSliderMax) {
        return std::string(value) + " is out of range";
    }
    PlayerRecord::SetSensitivity(prefs, number);
    return "";
}

template <std::string (*Read)(const PreferenceStore&), void (*Write)(PreferenceStore&, const std::string&)>
constexpr Setting OnOffText(std::string_view name) {
    return Setting{name, "On or Off", [](const PreferenceStore& prefs) { return Read(prefs); },
                   [](PreferenceStore& prefs, std::string_view value) -> std::string {
                       const std::optional<bool> on = OnOff(value);
                       if (!on) {
                           return "'" + std::string(value) + "' is not On or Off";
                       }
                       Write(prefs, std::string(*on ? record::kOn : record::kOff));
                       return "";
                   }};
}

const std::array<Setting, 4> kSettings{{
    OnOffText<&PlayerRecord::Music, &PlayerRecord::SetMusic>("Music"),
    OnOffText<&PlayerRecord::Sound, &PlayerRecord::SetSound>("Sound"),
    {"Sensitivity", "0.05 to 0.95",
     [](const PreferenceStore& prefs) { return ShortestFloat(PlayerRecord::Sensitivity(prefs)); },
     &WriteSensitivity},
    {"Fullscreen", "On or Off",
     [](const PreferenceStore& prefs) {
         return std::string(PlayerRecord::Fullscreen(prefs) ? record::kOn : record::kOff);
     },
     [](PreferenceStore& prefs, std::string_view value) -> std::string {
         const std::optional<bool> on = OnOff(value);
         if (!on) {
             return "'" + std::string(value) + "' is not On or Off";
         }
         PlayerRecord::SetFullscreen(prefs, *on);
         return "";
     }},
}};

} // namespace

std::span<const Setting> SettingsTable::All() {
    return kSettings;
}

const Setting* SettingsTable::Find(std::string_view name) {
    for (const Setting& setting : kSettings) {
        if (SameNoCase(setting.name, name)) {
            return &setting;
        }
    }
    return nullptr;
}

std::string SettingsTable::Names() {
    std::string names;
    for (const Setting& setting : kSettings) {
        names += (names.empty() ? "" : ", ") + std::string(setting.name);
    }
    return names;
}

} // namespace s30
