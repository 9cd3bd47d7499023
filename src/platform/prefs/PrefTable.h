#pragma once
// The typed entries of a preference store held in memory, with the read rules every store shares:
// a read returns the default when the key is absent, holds another type, or holds a float that is
// not finite. Both the in-memory store and the SQLite store keep their entries here.
#include "platform/prefs/PreferenceStore.h"

#include <functional>
#include <map>

namespace s30 {

class PrefTable {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    std::optional<PrefValue> Peek(std::string_view key) const;

    void Set(std::string_view key, PrefValue value);
    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }

private:
    const PrefValue* Find(std::string_view key) const;

    std::map<std::string, PrefValue, std::less<>> entries;
};

} // namespace s30
