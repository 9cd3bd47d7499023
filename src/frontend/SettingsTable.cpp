/*
 * Lets the console list, read and write settings by name. The table is built once from the record
 * keys, and each entry carries the kind and bounds that decide how its text is parsed and
 * described. Find gives the entry for a typed name; its Write checks the whole text before
 * touching the record and returns an empty string on success or the reason for a refusal.
 */
#include "frontend/SettingsTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <strings.h>

#include "frontend/SettingRows.h"
#include "frontend/SettingsControls.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because a string_view need not end in a null; strncasecmp then
    // stays within both texts.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string ShortestFloat(float value) {
    char text[32];
    // to_chars gives the fewest digits that read back as the same float, so 0.05f shows as "0.05".
    // It writes no closing null, hence the string is built up to `end`.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("?");
}

// A key the console can set: an on/off text or a float with a range; nullopt for other kinds,
// which need their own rule before the console may write them.
std::optional<Setting> FromKey(RecordKeyId id) {
    const RecordKey& key = record::Key(id);
    // Has to come before the general float case, which would take the key's own bounds instead.
    if (id == RecordKeyId::Sensitivity) {
        // The touch look's slider bounds it, not the key.
        return Setting{id, key.name, Setting::Kind::Float, SettingsControls::kSliderMin,
                       SettingsControls::kSliderMax};
    }
    if (id == RecordKeyId::FrameCap) {
        // Switch and FrameCap entries leave `low` and `high` at 0, so code must look at the kind
        // before using the bounds.
        return Setting{id, key.name, Setting::Kind::FrameCap};
    }
    // A float key whose minimum is not below its maximum has no usable range and stays out of the
    // table.
    if (key.type == RecordType::Float && key.floatMin < key.floatMax) {
        return Setting{id, key.name, Setting::Kind::Float, key.floatMin, key.floatMax};
    }
    // A switch whose default follows the device ("Auto") is set On or Off like any other.
    if (key.type == RecordType::Text && (key.textDefault == record::kOn || key.textDefault == record::kOff ||
                                         key.textDefault == record::kAuto)) {
        return Setting{id, key.name, Setting::Kind::Switch};
    }
    return std::nullopt;
}

std::vector<Setting> MakeTable() {
    // The order here is the order in which Names lists the settings.
    std::vector<RecordKeyId> keys{RecordKeyId::Music, RecordKeyId::Sound, RecordKeyId::Sensitivity};
    for (const SettingRow& row : kSettingRows) {
        keys.push_back(row.key);
    }
    for (const SettingRow& row : kPadSettingRows) {
        keys.push_back(row.key);
    }
    keys.push_back(RecordKeyId::Fullscreen);
    std::vector<Setting> table;
    for (RecordKeyId id : keys) {
        // Keys of a kind FromKey doesn't handle, such as an int key other than FrameCap, are
        // dropped here without a message, so adding a row does not by itself make it settable.
        if (const std::optional<Setting> setting = FromKey(id)) {
            table.push_back(*setting);
        }
    }
    return table;
}

// "'VALUE' WHY", built by appending (GCC 12's -Wrestrict false positive on chained + in the
// optimised build).
std::string Refusal(std::string_view value, std::string_view why) {
    std::string message = "'";
    message += value;
    message += "' ";
    message += why;
    return message;
}

} // namespace

std::string Setting::Range() const {
    switch (kind) {
    case Kind::Switch:
        return "On or Off";
    case Kind::FrameCap: {
        std::string choices;
        for (std::size_t i = 0; i < record::kFrameCaps.size(); ++i) {
            // Nothing goes before the first number, " or " before the last and ", " before those
            // between, giving for example "30, 60 or 0".
            choices += (i == 0                               ? ""
                        : i + 1 == record::kFrameCaps.size() ? " or "
                                                             : ", ") +
                       std::to_string(record::kFrameCaps[i]);
        }
        return choices;
    }
    case Kind::Float:
        break;
    }
    return ShortestFloat(low) + " to " + ShortestFloat(high);
}

std::string Setting::Read(const PreferenceStore& prefs) const {
    switch (key) {
    case RecordKeyId::Music:
        return PlayerRecord::Music(prefs);
    case RecordKeyId::Sound:
        return PlayerRecord::Sound(prefs);
    case RecordKeyId::Sensitivity:
        return ShortestFloat(PlayerRecord::Sensitivity(prefs));
    case RecordKeyId::RenderScale:
        // The false asks for the desktop reading, here and for the frame cap below.
        return ShortestFloat(PlayerRecord::RenderScale(prefs, false));
    case RecordKeyId::FrameCap:
        return std::to_string(PlayerRecord::FrameCap(prefs, false));
    default:
        // A switch reads as its effective state, so one left at "Auto" shows On or Off.
        if (IsSwitch()) {
            return std::string(PlayerRecord::SwitchSetting(prefs, key) ? record::kOn : record::kOff);
        }
        return ShortestFloat(PlayerRecord::FloatSetting(prefs, key));
    }
}

std::string Setting::Write(PreferenceStore& prefs, std::string_view value) const {
    if (kind == Kind::FrameCap) {
        int cap = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), cap);
        const auto& caps = record::kFrameCaps;
        // The parse must use up the whole text: "60x" yields 60 but stops at the x, so it is
        // refused, as is a number missing from the list.
        if (error != std::errc() || end != value.data() + value.size() ||
            std::find(caps.begin(), caps.end(), cap) == caps.end()) {
            return Refusal(value, "is not a frame cap");
        }
        PlayerRecord::SetFrameCap(prefs, cap);
        return "";
    }
    if (IsSwitch()) {
        // Only the on/off state is passed on, so "ON" and "on" write the same thing.
        const bool on = SameNoCase(value, record::kOn);
        if (!on && !SameNoCase(value, record::kOff)) {
            return Refusal(value, "is not On or Off");
        }
        PlayerRecord::SetSwitchSetting(prefs, key, on);
        return "";
    }
    float number = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars accepts "inf" and "nan", and a NaN would pass both comparisons of the range check
    // below, so non-finite values are refused here.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number)) {
        return Refusal(value, "is not a number");
    }
    // Both ends are allowed: Sensitivity takes 0.05 and 0.95 but refuses 0.96.
    if (number < low || number > high) {
        return std::string(value) + " is out of range";
    }
    if (key == RecordKeyId::Sensitivity) {
        PlayerRecord::SetSensitivity(prefs, number);
    } else if (key == RecordKeyId::RenderScale) {
        PlayerRecord::SetRenderScale(prefs, number);
    } else {
        PlayerRecord::SetFloatSetting(prefs, key, number);
    }
    return "";
}

const std::vector<Setting>& SettingsTable::All() {
    // Built on first use and not changed afterwards, so the pointers Find returns stay valid.
    static const std::vector<Setting> table = MakeTable();
    return table;
}

// Returns null for an unknown name, which the caller must check.
const Setting* SettingsTable::Find(std::string_view name) {
    for (const Setting& setting : All()) {
        if (SameNoCase(setting.name, name)) {
            return &setting;
        }
    }
    return nullptr;
}

std::string SettingsTable::Names() {
    std::string names;
    for (const Setting& setting : All()) {
        names += (names.empty() ? "" : ", ") + std::string(setting.name);
    }
    return names;
}

} // namespace s30
