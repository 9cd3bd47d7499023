/*
 * Turns a record's health and a preference entry into short strings that tests can compare;
 * IntegrityCheck opens its own SQLite connection on each call.
 */
#include "RecordIntegrity.h"

#include <charconv>
#include <sqlite3.h>

namespace s30::test {

std::string IntegrityCheck(const std::filesystem::path& database) {
    if (!std::filesystem::exists(database)) {
        return "ok"; // killed before the record was created
    }
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    // Without SQLITE_OPEN_CREATE a missing file is not created; write access lets SQLite recover a
    // log left behind.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
    }
    // A failed open usually still yields a handle, so this runs on both paths.
    sqlite3_close(db);
    return result;
}

std::string EntryText(const std::optional<PrefValue>& value) {
    if (!value) {
        return "(none)";
    }
    if (const int32_t* i = std::get_if<int32_t>(&*value)) {
        return "int " + std::to_string(*i);
    }
    if (const float* f = std::get_if<float>(&*value)) {
        char buffer[32];
        // No terminator is written, so `end` bounds the text.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return "float " + std::string(buffer, error == std::errc() ? end : buffer);
    }
    return "string " + std::get<std::string>(*value);
}

} // namespace s30::test
