#pragma once
// The layout of the record database. Each row keeps its type name beside an untyped value column,
// so SQLite stores the value exactly as bound (integers as integers, floats as doubles, texts as
// texts). The schema version lives in SQLite's user_version, never among the entries.
#include <string_view>

namespace s30::record {

inline constexpr int schemaVersion = 1;

inline constexpr std::string_view intType = "int";
inline constexpr std::string_view floatType = "float";
inline constexpr std::string_view textType = "text";

inline constexpr const char* createTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
inline constexpr const char* upsert = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
inline constexpr const char* selectAll = "SELECT key, type, value FROM prefs";

inline constexpr const char* recordFile = "record.db";
inline constexpr const char* backupFile = "record.backup.db";

} // namespace s30::record
