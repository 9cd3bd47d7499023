#pragma once
// Reading the entries of a record that passed its check: each row whose value fits its declared type
// goes into the table; the keys of the others are listed, so they read their defaults.
#include "platform/prefs/PrefTable.h"
#include "platform/prefs/SqliteHandles.h"

#include <string>
#include <vector>

namespace s30 {

struct EntriesRead {
    std::vector<std::string> unreadable; // keys whose stored value their type cannot represent
    std::string error;                   // why reading stopped early; empty when every row was read
};

EntriesRead ReadRecordEntries(sqlite3* db, PrefTable& table);

} // namespace s30
