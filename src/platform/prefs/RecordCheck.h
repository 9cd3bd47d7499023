#pragma once
// Verdicts on a record database before the store trusts it: SQLite's quick_check, a schema version
// this build knows, and the entry table exactly as this build makes it. A database that SQLite cannot read
// for reasons other than its content (permissions, locks, I/O) is unavailable, not damaged, so it
// is never moved aside for them.
#include "platform/prefs/SqliteHandles.h"

#include <filesystem>
#include <string>

namespace s30 {

enum class RecordVerdict {
    Sound,       // holds the entry table and a known schema version
    Blank,       // a valid database with nothing in it yet: the schema is to be created
    Damaged,     // fails its check, or was written by a newer build
    Unavailable, // SQLite could not read it (access, locking, I/O)
};

struct RecordCheckResult {
    RecordVerdict verdict = RecordVerdict::Sound;
    std::string detail; // what is wrong, for the message; empty when sound
};

RecordCheckResult CheckRecordDatabase(sqlite3* db);

// Damaged or unavailable, from a failed SQLite call's result code.
RecordVerdict VerdictForError(int resultCode);

struct CheckedRecord {
    SqliteDb db; // open whenever SQLite could open the file, whatever the verdict
    RecordCheckResult check;
};

// Opens an existing record (never creating one, never through a link) and checks it, including the
// cases SQLite accepts silently: an empty file, a write-ahead log with a broken header, and files
// that are not regular files (a FIFO would block the open; a link would lead out of the folder). Checkpoint
// on close is off, so closing a record that is about to be moved aside leaves its files exactly as they were.
CheckedRecord OpenCheckedRecord(const std::filesystem::path& path, bool readOnly, int busyTimeoutMs);

} // namespace s30
