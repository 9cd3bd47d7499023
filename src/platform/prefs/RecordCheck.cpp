/*
 * Decides whether an existing record database can be used. OpenCheckedRecord first inspects the
 * files without SQLite, then opens the database, sets up the connection and hands it to
 * CheckRecordDatabase, which queries version, integrity and schema in turn. The first check that
 * fails fixes the verdict and ends the run, so later checks may rely on earlier ones. Failed
 * SQLite calls go through VerdictForError, which separates bad content from trouble reaching it.
 */
#include "platform/prefs/RecordCheck.h"

#include "platform/prefs/RecordFiles.h"
#include "platform/prefs/RecordSchema.h"
#include "platform/prefs/WalHeader.h"

#include <vector>

namespace s30 {
namespace {

// Rows read before a failure stay in firstColumn, so code has to be looked at first.
struct QueryResult {
    int code = SQLITE_OK;
    std::string error;
    std::vector<std::string> firstColumn;
};

// Steps one statement to its end, keeping column 0 of each row as text, with a null as an empty
// string. A failed prepare skips the loop and keeps its code.
QueryResult Query(sqlite3* db, const char* sql) {
    QueryResult result;
    sqlite3_stmt* raw = nullptr;
    result.code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    while (result.code == SQLITE_OK || result.code == SQLITE_ROW) {
        result.code = sqlite3_step(statement.get());
        if (result.code == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement.get(), 0);
            result.firstColumn.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    // A finished statement ends in SQLITE_DONE; mapping it to SQLITE_OK gives callers a single
    // success value.
    if (result.code == SQLITE_DONE) {
        result.code = SQLITE_OK;
    } else {
        result.error = sqlite3_errmsg(db);
    }
    return result;
}

RecordCheckResult FromError(const QueryResult& query) {
    return {VerdictForError(query.code), query.error};
}

} // namespace

RecordVerdict VerdictForError(int resultCode) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, which
    // masks to 11, SQLITE_CORRUPT.
    int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT
               ? RecordVerdict::Damaged
               : RecordVerdict::Unavailable;
}

RecordCheckResult CheckRecordDatabase(sqlite3* db) {
    QueryResult version = Query(db, "PRAGMA user_version");
    if (version.code != SQLITE_OK) {
        return FromError(version);
    }
    int userVersion = version.firstColumn.empty() ? 0 : std::stoi(version.firstColumn.front());
    // Only a higher version is refused here. A lower one goes on to the definition check, which
    // accepts nothing but this build's table.
    if (userVersion > record::schemaVersion) {
        return {RecordVerdict::Damaged, "written by a newer version of the game (schema " +
                                            std::to_string(userVersion) + ", this build knows " +
                                            std::to_string(record::schemaVersion) + ")"};
    }

    QueryResult check = Query(db, "PRAGMA quick_check");
    if (check.code != SQLITE_OK) {
        return FromError(check);
    }
    // quick_check answers with the single row "ok" when it finds no problem; otherwise its rows
    // describe problems, and the first goes into the message.
    if (check.firstColumn.size() != 1 || check.firstColumn.front() != "ok") {
        return {RecordVerdict::Damaged,
                "quick_check: " +
                    (check.firstColumn.empty() ? std::string("no answer") : check.firstColumn.front())};
    }

    QueryResult objects = Query(db, "SELECT name FROM sqlite_schema");
    if (objects.code != SQLITE_OK) {
        return FromError(objects);
    }
    // Blank needs both conditions. An empty schema with a version already set has lost its table
    // and ends as Damaged below.
    if (objects.firstColumn.empty() && userVersion == 0) {
        return {RecordVerdict::Blank, {}};
    }
    // The entry table exactly as this build makes it, with nothing attached: a view, a table without
    // its key or with other columns, a trigger or an index on it would each pass a look at the column
    // names, then lose writes or read the wrong rows.
    QueryResult type = Query(db, "SELECT type FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE");
    if (type.code != SQLITE_OK) {
        return FromError(type);
    }
    if (type.firstColumn.empty()) {
        return {RecordVerdict::Damaged, "the entry table is missing"};
    }
    if (type.firstColumn != std::vector<std::string>{"table"}) {
        return {RecordVerdict::Damaged, "the entry table is " + type.firstColumn.front() + ", not a table"};
    }
    QueryResult definition = Query(db, "SELECT sql FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE");
    if (definition.code != SQLITE_OK) {
        return FromError(definition);
    }
    // SQLite keeps the text of the CREATE statement, so this compares literally: different spacing
    // in the column list already counts as another shape.
    if (definition.firstColumn != std::vector<std::string>{record::createTable}) {
        return {RecordVerdict::Damaged,
                "the entry table has another shape (" +
                    (definition.firstColumn.empty() ? std::string() : definition.firstColumn.front()) + ")"};
    }
    // tbl_name is the table an index or trigger belongs to, and the second condition leaves out
    // the table's own row. Indexes SQLite makes by itself for a constraint are listed too, so
    // record::createTable must not bring one about.
    QueryResult attached =
        Query(db, "SELECT type || ' ' || name FROM sqlite_schema "
                  "WHERE tbl_name = 'prefs' COLLATE NOCASE AND name <> 'prefs' COLLATE NOCASE");
    if (attached.code != SQLITE_OK) {
        return FromError(attached);
    }
    if (!attached.firstColumn.empty()) {
        return {RecordVerdict::Damaged, "the entry table has a " + attached.firstColumn.front() + " on it"};
    }
    return {RecordVerdict::Sound, {}};
}

CheckedRecord OpenCheckedRecord(const std::filesystem::path& path, bool readOnly, int busyTimeoutMs) {
    CheckedRecord opened;
    // Before anything opens them: a FIFO would block the open, and a link would lead outside the folder.
    for (const std::filesystem::path& file : RecordCompanions(path)) {
        const FileKind kind = OddFileKind(file);
        // A directory gives Unavailable, while a link, FIFO, socket or device gives Damaged. A
        // companion that does not exist has no odd kind and passes.
        if (kind.directory) {
            opened.check = {RecordVerdict::Unavailable, file.string() + " is a directory"};
            return opened;
        }
        if (!kind.odd.empty()) {
            opened.check = {RecordVerdict::Damaged,
                            file.filename().string() + " is " + kind.odd + ", not a regular file"};
            return opened;
        }
    }
    std::filesystem::path wal = path.string() + "-wal";
    std::error_code error;
    // Shorter than SQLite's 100-byte header: SQLite would read a few stray bytes as a new, blank database.
    bool emptyFile =
        std::filesystem::exists(path, error) && std::filesystem::file_size(path, error) < 100 && !error;
    // A log shorter than its 32-byte header has nothing to recover, while a longer one may hold
    // the pages a short main file lacks. If the size cannot be read, file_size returns its largest
    // value, so the log counts as holding data.
    std::error_code walError;
    bool walHoldsData =
        std::filesystem::exists(wal, walError) && std::filesystem::file_size(wal, walError) >= 32;
    // A record once created always holds its schema in the main file, so an empty one lost its content.
    if (emptyFile && !walHoldsData) {
        opened.check = {RecordVerdict::Damaged, "the file is empty"};
        return opened;
    }
    if (std::string walProblem = CheckWalHeader(wal); !walProblem.empty()) {
        opened.check = {RecordVerdict::Damaged, walProblem};
        return opened;
    }
    // Never created here: a new record is made whole elsewhere and renamed into place.
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOFOLLOW;
    sqlite3* raw = nullptr;
    // Without the create flag a missing file fails to open and comes out as Unavailable.
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // SQLite usually hands back a handle even when the open fails, and that handle must be closed
    // too, so it is stored before the result is examined. It is null when memory ran out, hence
    // sqlite3_errstr below.
    opened.db.reset(raw);
    if (rc != SQLITE_OK) {
        opened.check = {VerdictForError(rc), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
        return opened;
    }
    sqlite3_extended_result_codes(raw, 1);
    // Set before the queries, so that a lock held by another connection is waited for rather than
    // failing the check at once.
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    opened.check = CheckRecordDatabase(raw);
    return opened;
}

} // namespace s30
