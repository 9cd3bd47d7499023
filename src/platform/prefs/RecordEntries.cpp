/*
 * Fills a preference table from an open record database. ReadRecordEntries steps through the rows,
 * and LoadRow accepts a row only when the type named in column 1 agrees with the storage class of
 * the value in column 2. A rejected row is listed by key and reading goes on; an SQLite failure
 * ends it.
 */
#include "platform/prefs/RecordEntries.h"

#include "platform/prefs/RecordSchema.h"

#include <cmath>
#include <limits>

namespace s30 {
namespace {

// Puts the row's entry into the table; false when its value does not fit its declared type.
bool LoadRow(sqlite3_stmt* row, const std::string& key, PrefTable& table) {
    std::string_view type = ColumnText(row, 1);
    int storage = sqlite3_column_type(row, 2);
    if (type == record::intType && storage == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(row, 2);
        // Compared at 64 bits before the cast: 2147483648 is one past the int32_t range, so that
        // row is reported unreadable instead of wrapping.
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
            table.Set(key, int32_t(value));
            return true;
        }
    } else if (type == record::floatType && storage == SQLITE_FLOAT) {
        double value = sqlite3_column_double(row, 2);
        // Floats are stored widened to double, so narrowing them back is exact.
        if (std::isfinite(value) && std::isfinite(float(value))) {
            table.Set(key, float(value));
            return true;
        }
    } else if (type == record::textType && storage == SQLITE_TEXT) {
        table.Set(key, std::string(ColumnText(row, 2)));
        return true;
    }
    return false;
}

} // namespace

EntriesRead ReadRecordEntries(sqlite3* db, PrefTable& table) {
    EntriesRead read;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, record::selectAll, -1, &raw, nullptr) != SQLITE_OK) {
        read.error = sqlite3_errmsg(db);
        return read;
    }
    SqliteStatement select(raw);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key(ColumnText(select.get(), 0));
        if (!LoadRow(select.get(), key, table)) {
            read.unreadable.push_back(std::move(key));
        }
    }
    // Rows loaded before the failure stay in the table, so a non-empty error means a partial
    // result.
    if (rc != SQLITE_DONE) {
        read.error = sqlite3_errmsg(db);
    }
    return read;
}

} // namespace s30
