#pragma once
// A preference store that lives only in memory, for tests of other kits and for runs that must not
// touch the disk. It follows the same read rules as the persistent store and never fails a write.
// It counts the commits a persistent store would make, so tests can check that a game action is one.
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

    void SetInt(std::string_view key, int32_t value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }

    std::optional<PrefValue> Peek(std::string_view key) const override { return table.Peek(key); }

    void BeginTransaction() override { ++depth; }
    void CommitTransaction() override {
        if (depth > 0 && --depth == 0 && uncommitted) {
            uncommitted = false;
            ++commits;
        }
    }

    // Writes outside a transaction, plus outermost transactions that wrote something.
    uint64_t Commits() const { return commits; }

private:
    void Set(std::string_view key, PrefValue value) {
        table.Set(key, std::move(value));
        if (depth == 0) {
            ++commits;
        } else {
            uncommitted = true;
        }
    }

    PrefTable table;
    int depth = 0;
    bool uncommitted = false;
    uint64_t commits = 0;
};

} // namespace s30
