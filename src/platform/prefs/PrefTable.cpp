/*
 * Answers typed reads from one map of variants. The getters look the key up through Find and ask
 * the variant for their own type without converting, so an integer 3 read as a float gives the
 * default.
 */
#include "platform/prefs/PrefTable.h"

#include <cmath>

namespace s30 {

const PrefValue* PrefTable::Find(std::string_view key) const {
    auto it = entries.find(key);
    return it == entries.end() ? nullptr : &it->second;
}

int32_t PrefTable::GetInt(std::string_view key, int32_t defaultValue) const {
    const PrefValue* value = Find(key);
    const int32_t* stored = value ? std::get_if<int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float PrefTable::GetFloat(std::string_view key, float defaultValue) const {
    const PrefValue* value = Find(key);
    const float* stored = value ? std::get_if<float>(value) : nullptr;
    // NaN and infinities cannot be persisted faithfully, so they read the default in every run.
    return stored && std::isfinite(*stored) ? *stored : defaultValue;
}

std::string PrefTable::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* value = Find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

// Returns the entry as stored, including a non-finite float that GetFloat would hide behind the
// default.
std::optional<PrefValue> PrefTable::Peek(std::string_view key) const {
    const PrefValue* value = Find(key);
    return value ? std::optional<PrefValue>(*value) : std::nullopt;
}

// Replaces value and type together, so writing a text over an integer makes later GetInt calls
// read their default.
void PrefTable::Set(std::string_view key, PrefValue value) {
    auto it = entries.find(key);
    if (it == entries.end()) {
        entries.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

} // namespace s30
