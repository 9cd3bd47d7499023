#pragma once
// The preference store: integers, floats and texts by key, each entry keeping its type. Every read
// passes a default; a key that is absent, was stored with another type, or holds a value its type
// cannot represent reads that default. Writes take effect at once for later reads.
//
// A game action that writes several entries (a purchase: balance and weapon) wraps them in a
// PrefTransaction: reads inside it see its writes at once, and a persistent store makes them
// permanent together, in one commit, when the outermost transaction ends, so an action is never
// found half-applied. Outside a transaction each write is a commit of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace s30 {

using PrefValue = std::variant<int32_t, float, std::string>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // The stored entry with its type, for the console's `pref get`; nullopt when absent.
    virtual std::optional<PrefValue> Peek(std::string_view key) const = 0;

    // Transactions nest; only the outermost end commits. Use PrefTransaction rather than these.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;

    // A safe point (scene load, application pause, quit): persistent stores checkpoint here.
    virtual void SafePoint() {}

    // Writes that could not reach permanent storage this run (their values stay readable in memory).
    virtual uint64_t WriteFailures() const { return 0; }
};

} // namespace s30
