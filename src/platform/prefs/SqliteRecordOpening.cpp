// The store's opening: a new record made whole, a damaged one moved aside and replaced by the last
// good copy (or a fresh record), and a record that cannot be written read as far as it can be.
#include "platform/prefs/RecordCheck.h"
#include "platform/prefs/RecordFiles.h"
#include "platform/prefs/RecordSchema.h"
#include "platform/prefs/SqliteErrors.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <unistd.h>

namespace s30 {
namespace fs = std::filesystem;
void SqlitePreferenceStore::Open() {
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        Unavailable("cannot create the data directory " + directory.string() + ": " + error.message());
        return;
    }
    RemoveLeftoverTemporaries(directory);
    if (!EntryExists(recordPath)) {
        // A log or index without its database would be replayed into a new one; keep it aside instead.
        if (EntryExists(RecordCompanions(recordPath)[1]) || EntryExists(RecordCompanions(recordPath)[2])) {
            MoveAsideResult moved = MoveAside(recordPath, "orphaned");
            reporter.Always(
                "found a log of " + recordPath.string() + " without the record; " +
                (moved.error.empty() ? "moved aside to " + moved.moved.front().string() : moved.error));
        }
        if (EntryExists(backupPath)) {
            RecoverFromDamage("the file is missing");
            return;
        }
        if (std::string created = CreateRecord(); !created.empty()) {
            Unavailable("cannot create " + recordPath.string() + ": " + created);
            return;
        }
    }
    OpenRecord();
}

// A new record is made complete under a temporary name and renamed into place, so a run killed or
// stopped by a full disk while creating it never leaves an empty or half-made record (which would
// have to be taken for damage). Returns why it could not be made, empty on success.
std::string SqlitePreferenceStore::CreateRecord() {
    const fs::path temporary = TemporaryName(recordPath, "creating");
    auto removeTemporary = [&temporary] {
        ::unlink(temporary.c_str());
        ::unlink((temporary.string() + "-journal").c_str());
    };
    std::string error;
    const int fd = CreateFileAnew(temporary, error);
    if (fd < 0) {
        return error;
    }
    ::close(fd);
    ::unlink((temporary.string() + "-journal").c_str());
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(temporary.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    SqliteDb fresh(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        fresh.reset();
        removeTemporary();
        return error;
    }
    // The journal stays in memory: until the rename, the file is nobody's record.
    const std::string create = std::string("PRAGMA journal_mode=MEMORY; BEGIN IMMEDIATE; ") +
                               record::createTable +
                               "; PRAGMA user_version=" + std::to_string(record::schemaVersion) + "; COMMIT";
    if (const int made = sqlite3_exec(fresh.get(), create.c_str(), nullptr, nullptr, nullptr);
        made != SQLITE_OK) {
        error = sqlite3_errmsg(fresh.get());
        diskFull = NoRoom(made, LastErrno(fresh.get()));
    }
    fresh.reset();
    if (error.empty()) {
        error = ReplaceDurably(temporary, recordPath);
    }
    if (!error.empty()) {
        removeTemporary();
    }
    return error;
}

// Opens record.db for writing, recovering from damage; when it cannot be written, reads what it can.
void SqlitePreferenceStore::OpenRecord() {
    CheckedRecord opened = OpenCheckedRecord(recordPath, false, options.busyTimeoutMs);
    switch (opened.check.verdict) {
    case RecordVerdict::Damaged:
        opened.db.reset();
        RecoverFromDamage(opened.check.detail);
        return;
    case RecordVerdict::Unavailable:
        opened.db.reset();
        OpenReadOnly(recordPath, "cannot open " + recordPath.string() + ": " + opened.check.detail);
        return;
    case RecordVerdict::Sound:
    case RecordVerdict::Blank:
        break;
    }
    db = std::move(opened.db);
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        // SQLite falls back to reading when the file or its directory does not allow writing.
        Unavailable(recordPath.string() + " is read-only");
        if (opened.check.verdict == RecordVerdict::Sound) {
            LoadEntries();
        }
        db.reset();
        return;
    }
    if (!Configure(opened.check.verdict == RecordVerdict::Blank)) {
        std::string reason = "cannot set up " + recordPath.string() + ": " + sqlite3_errmsg(db.get());
        db.reset();
        OpenReadOnly(recordPath, reason);
        return;
    }
    writable = true;
    LoadEntries();
}

// Every later write fails with this reason; the message goes out once, here.
void SqlitePreferenceStore::Unavailable(const std::string& reason) {
    unavailableReason = reason;
    lastError = reason;
    reporter.Once("unavailable", reason + "; changes are kept in memory for this run");
}

void SqlitePreferenceStore::RecoverFromDamage(const std::string& detail) {
    std::string message = recordPath.string() + ": " + detail;
    if (EntryExists(recordPath)) {
        MoveAsideResult moved = MoveAside(recordPath, "damaged");
        if (!moved.error.empty()) {
            // Left in place untouched; the last good copy still lets this run show the player's progress.
            Unavailable(message + ", and it cannot be moved aside (" + moved.error + ")");
            if (EntryExists(backupPath)) {
                LoadReadOnly(backupPath);
            }
            return;
        }
        message += "; moved aside to " + moved.moved.front().filename().string();
    }

    if (EntryExists(backupPath)) {
        CheckedRecord backup = OpenCheckedRecord(backupPath, true, options.busyTimeoutMs);
        backup.db.reset();
        bool usable =
            backup.check.verdict == RecordVerdict::Sound || backup.check.verdict == RecordVerdict::Blank;
        std::string error;
        if (usable) {
            error = CopyDurably(backupPath, recordPath);
            message += error.empty() ? "; restored the last good copy"
                                     : "; cannot restore the last good copy (" + error + ")";
        } else {
            MoveAsideResult moved = MoveAside(backupPath, "damaged");
            error = moved.error;
            message += "; the last good copy is unusable too (" + backup.check.detail + "), " +
                       (error.empty() ? "moved aside to " + moved.moved.front().filename().string() +
                                            "; starting a fresh record"
                                      : error);
        }
        if (!error.empty()) {
            // A fresh record here would replace the copy at the next safe point, so nothing is written.
            Unavailable(message);
            if (usable) {
                LoadReadOnly(backupPath);
            }
            return;
        }
    } else {
        message += "; no earlier copy exists, starting a fresh record";
    }
    lastError = message;
    reporter.Always(message);
    const bool restored = EntryExists(recordPath);
    if (!restored) {
        if (std::string created = CreateRecord(); !created.empty()) {
            Unavailable("cannot create " + recordPath.string() + ": " + created);
            return;
        }
    }
    Notify(restored ? RecordProblem::Restored : RecordProblem::StartedAfresh);

    CheckedRecord opened = OpenCheckedRecord(recordPath, false, options.busyTimeoutMs);
    if (opened.check.verdict != RecordVerdict::Sound && opened.check.verdict != RecordVerdict::Blank) {
        Unavailable("cannot open " + recordPath.string() + " after recovery: " + opened.check.detail);
        return;
    }
    db = std::move(opened.db);
    if (!Configure(opened.check.verdict == RecordVerdict::Blank)) {
        Unavailable("cannot set up " + recordPath.string() + ": " + sqlite3_errmsg(db.get()));
        db.reset();
        return;
    }
    writable = true;
    LoadEntries();
}

// The record cannot be written: what it still holds is shown, or else the last good copy, so the run
// shows the player's progress even though nothing is saved.
void SqlitePreferenceStore::OpenReadOnly(const fs::path& path, const std::string& reason) {
    Unavailable(reason);
    if (!LoadReadOnly(path) && path == recordPath && EntryExists(backupPath) && LoadReadOnly(backupPath)) {
        reporter.Always("showing the progress of the last good copy " + backupPath.string() + ", read-only");
    }
}

bool SqlitePreferenceStore::LoadReadOnly(const fs::path& path) {
    CheckedRecord opened = OpenCheckedRecord(path, true, options.busyTimeoutMs);
    if (opened.check.verdict != RecordVerdict::Sound) {
        return false;
    }
    db = std::move(opened.db);
    LoadEntries();
    db.reset();
    showingCopy = path == backupPath;
    return true;
}

void SqlitePreferenceStore::Notify(RecordProblem problem) {
    if (options.notice && notified.insert(problem).second) {
        options.notice(problem);
    }
}

} // namespace s30
