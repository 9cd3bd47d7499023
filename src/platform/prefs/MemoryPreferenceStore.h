#pragma once
// A preference store that lives only in memory, for tests of other kits and for runs that must not
// touch the disk. It follows the same read rules as the persistent store and never fails a write.
#include "platform/prefs/PrefTable.h"

namespace s30 {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        return table.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return table.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return table.GetString(key, defaultValue);
    }

    void SetInt(std::string_view key, int32_t value) override { table.Set(key, value); }
    void SetFloat(std::string_view key, float value) override { table.Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        table.Set(key, std::string(value));
    }

    std::optional<PrefValue> Peek(std::string_view key) const override { return table.Peek(key); }

private:
    PrefTable table;
};

} // namespace s30
