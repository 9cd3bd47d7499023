/*
 * Answers reads from an in-memory table and carries writes through it to SQLite. A write updates
 * the table and marks its key as pending; outside a transaction, unless the test option defers it,
 * the whole pending set is then saved in one SQL transaction, with values taken from the table at
 * that moment. SafePoint() commits what is left, folds the log into the main file and then renews
 * the backup, in that order, so the copy includes the latest commits. When opening leaves the
 * store unwritable, writes still land in the table, but saving them fails with the stored reason.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/prefs/RecordCheck.h"
#include "platform/prefs/RecordEntries.h"
#include "platform/prefs/RecordFiles.h"
#include "platform/prefs/RecordSchema.h"
#include "platform/prefs/SqliteErrors.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unistd.h>

namespace s30 {
namespace fs = std::filesystem;

SqlitePreferenceStore::SqlitePreferenceStore(fs::path dataDirectory,
                                             SqlitePreferenceStoreOptions storeOptions)
    : directory(std::move(dataDirectory)), recordPath(directory / record::recordFile),
      backupPath(directory / record::backupFile), options(std::move(storeOptions)), reporter(options.report) {
    // Only the exact text "1" turns the option on; another value leaves the caller's choice as it
    // was.
    if (const char* broken = std::getenv("S30_TEST_ACK_BEFORE_COMMIT");
        broken && std::string_view(broken) == "1") {
        options.deferCommitsForTest = true;
    }
    Open();
    if (!writable) {
        // Open() leaves its outcome in these flags. If the record itself could be read but not
        // written, neither flag is set and the player is told NotSaved.
        Notify(diskFull      ? RecordProblem::DiskFull
               : showingCopy ? RecordProblem::CopyShown
                             : RecordProblem::NotSaved);
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (db && writable) {
        // A transaction still open here was cut short: its writes stay unsaved rather than half-saved.
        if (transactionDepth == 0) {
            CommitPending();
        }
        // Runs even when a transaction was cut short, because earlier commits may still be only in
        // the log.
        Checkpoint();
    }
}

int32_t SqlitePreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return table.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return table.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return table.GetString(key, defaultValue);
}

std::optional<PrefValue> SqlitePreferenceStore::Peek(std::string_view key) const {
    return table.Peek(key);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool SqlitePreferenceStore::Exec(const char* sql) {
    return sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Readies a writable connection; `blank` means the table has yet to be made. False leaves the
// store unwritable, and the callers drop the connection.
bool SqlitePreferenceStore::Configure(bool blank) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA journal_mode=WAL", -1, &raw, nullptr) != SQLITE_OK) {
        return false;
    }
    SqliteStatement journal(raw);
    // SQLite answers with the mode now in force and does not fail when WAL is refused, so the
    // returned text has to be compared.
    if (sqlite3_step(journal.get()) != SQLITE_ROW) {
        return false;
    }
    if (ColumnText(journal.get(), 0) != "wal") {
        reporter.Always(recordPath.string() +
                        ": the file system does not allow a write-ahead log; using journal mode " +
                        std::string(ColumnText(journal.get(), 0)));
    }
    // Finalized only after the message is built, since the text from ColumnText() belongs to this
    // statement.
    journal.reset();
    if (!Exec("PRAGMA synchronous=FULL") || !Exec("PRAGMA wal_autocheckpoint=0")) {
        return false;
    }
    if (blank) {
        std::string create = std::string("BEGIN IMMEDIATE; ") + record::createTable +
                             "; PRAGMA user_version=" + std::to_string(record::schemaVersion) + "; COMMIT";
        // The table and its version commit together. sqlite3_exec stops at the first failing
        // statement, which can leave the transaction open, hence the ROLLBACK.
        if (!Exec(create.c_str())) {
            Exec("ROLLBACK");
            return false;
        }
        // Fold the schema into the main file at once, so a record file is never empty once created.
        sqlite3_wal_checkpoint_v2(db.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    raw = nullptr;
    // Prepared after the schema step because preparing fails while the table does not exist. The
    // flag tells SQLite that the statement will be kept and reused.
    if (sqlite3_prepare_v3(db.get(), record::upsert, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
        return false;
    }
    upsert.reset(raw);
    return true;
}

void SqlitePreferenceStore::LoadEntries() {
    const EntriesRead read = ReadRecordEntries(db.get(), table);
    if (!read.error.empty()) {
        reporter.Always("cannot read every entry of " + recordPath.string() + ": " + read.error);
    }
    if (!read.unreadable.empty()) {
        std::string keys;
        // Names at most five keys: with seven unreadable entries the message gives the count 7,
        // five keys and an ellipsis; with exactly five there is no ellipsis.
        for (size_t i = 0; i < read.unreadable.size() && i < 5; ++i) {
            keys += (i ? ", " : "") + read.unreadable[i];
        }
        if (read.unreadable.size() > 5) {
            keys += ", ...";
        }
        reporter.Always(recordPath.string() + ": " + std::to_string(read.unreadable.size()) +
                        " entries hold values their type cannot represent (" + keys +
                        "); they read their defaults");
    }
}

void SqlitePreferenceStore::Set(std::string_view key, PrefValue value) {
    table.Set(key, std::move(value));
    // Only the key is queued, and its value is looked up at commit. Setting one key to 1 and then
    // 2 inside a transaction therefore writes a single row holding 2.
    pending.insert(std::string(key));
    if (transactionDepth == 0 && !options.deferCommitsForTest) {
        CommitPending();
    }
}

void SqlitePreferenceStore::CommitTransaction() {
    // With two nested begins, the first call lowers the depth from 2 to 1 and saves nothing; the
    // second reaches 0 and commits. A call without a matching begin is ignored, so the depth
    // cannot go negative.
    if (transactionDepth > 0 && --transactionDepth == 0 && !options.deferCommitsForTest) {
        CommitPending();
    }
}

// Saves every pending entry in one transaction, so entries written together are saved together.
bool SqlitePreferenceStore::CommitPending() {
    if (pending.empty()) {
        return true;
    }
    if (!writable) {
        Fail("unavailable", unavailableReason);
        return false;
    }
    // IMMEDIATE takes the write lock up front, so a lock held by another process is met here,
    // before any row is staged.
    int rc = sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto key = pending.begin(); rc == SQLITE_OK && key != pending.end(); ++key) {
        rc = WriteEntry(*key);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        // SQLite rolls back by itself after some errors, such as a full disk, and a failed BEGIN
        // opens nothing. Autocommit being off shows that a transaction is still open.
        if (!sqlite3_get_autocommit(db.get())) {
            Exec("ROLLBACK");
        }
        std::string keys;
        for (auto key = pending.begin(); key != pending.end(); ++key) {
            keys += (keys.empty() ? "" : ", ") + *key;
            if (keys.size() > 60 && std::next(key) != pending.end()) {
                keys += ", ...";
                break;
            }
        }
        Fail(ErrorKind(rc), "cannot save " + keys + " to " + recordPath.string() + ": " + sqlite3_errstr(rc));
        return false;
    }
    // Reached only after COMMIT succeeded; a failure returns earlier with every key still queued
    // for the retry.
    pending.clear();
    backupStale = true;
    return true;
}

// Stages one entry inside the open transaction; SQLITE_OK or the failing result code.
int SqlitePreferenceStore::WriteEntry(const std::string& key) {
    // Set() stores the value before queuing its key, so a pending key is found here and `value`
    // can be dereferenced below.
    std::optional<PrefValue> value = table.Peek(key);
    sqlite3_stmt* statement = upsert.get();
    sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
    std::visit(
        [statement](const auto& stored) {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                sqlite3_bind_text(statement, 2, record::intType.data(), int(record::intType.size()),
                                  SQLITE_STATIC);
                sqlite3_bind_int64(statement, 3, stored);
            } else if constexpr (std::is_same_v<T, float>) {
                sqlite3_bind_text(statement, 2, record::floatType.data(), int(record::floatType.size()),
                                  SQLITE_STATIC);
                // Widening a float to double is exact: 0.1f is stored as about 0.100000001490116
                // and narrows back to the same float.
                sqlite3_bind_double(statement, 3, double(stored));
            } else {
                sqlite3_bind_text(statement, 2, record::textType.data(), int(record::textType.size()),
                                  SQLITE_STATIC);
                sqlite3_bind_text(statement, 3, stored.data(), int(stored.size()), SQLITE_STATIC);
            }
        },
        *value);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    // SQLITE_STATIC made SQLite keep bare pointers to `key` and `value`; they are dropped before
    // `value` goes out of scope.
    sqlite3_clear_bindings(statement);
    // A finished INSERT yields SQLITE_DONE, mapped to SQLITE_OK so that CommitPending() can test
    // one success code for all its steps.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqlitePreferenceStore::Fail(const std::string& kind, const std::string& message) {
    // Counts every failed commit, including repeats of a kind that the reporter prints only once.
    ++writeFailures;
    lastError = message;
    reporter.Once(kind, message + "; changes are kept in memory for this run");
    if (writable) { // a record that cannot be written at all was told of when it opened
        // Only the kind text is passed in, not the result code, so a full disk is recognised by
        // that text. NoRoom() gets SQLITE_OK so that it judges by the system error alone, which
        // covers quotas and file-size limits.
        const bool full = kind == ErrorKind(SQLITE_FULL) || NoRoom(SQLITE_OK, LastErrno(db.get()));
        Notify(full ? RecordProblem::DiskFull : RecordProblem::NotSaved);
    }
}

void SqlitePreferenceStore::SafePoint() {
    if (!db || !writable) {
        return;
    }
    // A safe point inside a game action would save half of it; the action's end commits instead.
    if (transactionDepth == 0) {
        CommitPending();
    }
    // Runs whether or not the commit succeeded; inside a game action it folds in only what was
    // committed earlier.
    Checkpoint();
    // The flag starts true, so the first safe point of a run tries to make a copy even without
    // changes. Later ones skip the work unless something was committed, the last refresh failed or
    // the copy has vanished.
    if (backupStale || !EntryExists(backupPath)) {
        RefreshBackup();
    }
#ifdef __EMSCRIPTEN__
    // The page's files live in memory: the page copies them into the browser's storage now.
    emscripten_run_script("if (Module.s30SyncRecord) Module.s30SyncRecord();");
#endif
}

void SqlitePreferenceStore::Checkpoint() {
    // TRUNCATE copies the whole log into the database and then cuts the log to zero bytes. If that
    // fails, for instance because another connection is still reading, the commits remain in the
    // log, so this is not counted as a write failure.
    int rc = sqlite3_wal_checkpoint_v2(db.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        lastError = "cannot checkpoint " + recordPath.string() + ": " + sqlite3_errstr(rc);
        reporter.Once("checkpoint:" + ErrorKind(rc),
                      lastError + "; the log is kept until the next safe point");
    }
}

// Builds and checks the new copy under a temporary name, so the previous backup stays untouched
// until the final rename.
void SqlitePreferenceStore::RefreshBackup() {
    const fs::path temporary = TemporaryName(backupPath, "tmp");
    auto removeTemporary = [&temporary] {
        for (const fs::path& file : RecordCompanions(temporary)) {
            ::unlink(file.c_str());
        }
        ::unlink((temporary.string() + "-journal").c_str());
    };
    // A journal left beside the temporary name could be taken by SQLite for an interrupted
    // transaction and played into the new file, so companions are cleared as well.
    removeTemporary();
    auto failed = [this, &removeTemporary](const std::string& why) {
        removeTemporary();
        lastError = "cannot refresh the copy " + backupPath.string() + ": " + why;
        reporter.Once("backup", lastError + "; the previous copy is kept");
    };
    // Made anew here, so VACUUM INTO (which takes an empty file) can never write through a planted link.
    std::string createError;
    // The descriptor is closed before SQLite opens the path: closing any descriptor of a file
    // drops the process's POSIX locks on it.
    const int fd = CreateFileAnew(temporary, createError);
    if (fd < 0) {
        failed(createError);
        return;
    }
    ::close(fd);

    sqlite3_stmt* raw = nullptr;
    // VACUUM INTO reads through the live connection, so the copy includes commits still in the log
    // even when the checkpoint failed. It cannot run inside an SQL transaction; none is open here,
    // because CommitPending() ends the one it begins.
    if (sqlite3_prepare_v2(db.get(), "VACUUM INTO ?1", -1, &raw, nullptr) != SQLITE_OK) {
        failed(sqlite3_errmsg(db.get()));
        return;
    }
    SqliteStatement vacuum(raw);
    std::string target = temporary.string();
    sqlite3_bind_text(vacuum.get(), 1, target.data(), int(target.size()), SQLITE_STATIC);
    if (sqlite3_step(vacuum.get()) != SQLITE_DONE) {
        failed(sqlite3_errmsg(db.get()));
        return;
    }
    vacuum.reset();

    CheckedRecord copy = OpenCheckedRecord(temporary, false, options.busyTimeoutMs);
    // Stricter than recovery, which also accepts a Blank file: here only Sound passes.
    if (copy.check.verdict != RecordVerdict::Sound) {
        // The connection is closed before failed() unlinks the files it has open; the check's
        // detail is held apart from it.
        copy.db.reset();
        failed("the new copy fails its check (" + copy.check.detail + ")");
        return;
    }
    // A plain rollback-journal file, so the copy is one self-contained file that opens read-only.
    if (sqlite3_exec(copy.db.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Copied into a string first, because the message belongs to the connection about to be
        // closed.
        const std::string why = sqlite3_errmsg(copy.db.get());
        copy.db.reset();
        failed(why);
        return;
    }
    // Closing first ends SQLite's use of the temporary name before the file is renamed.
    copy.db.reset();
    if (std::string error = ReplaceDurably(temporary, backupPath); !error.empty()) {
        failed(error);
        return;
    }
    // Cleared only here, so each earlier return leaves the flag set and the next safe point tries
    // again.
    backupStale = false;
}

} // namespace s30
