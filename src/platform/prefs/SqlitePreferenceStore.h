#pragma once
// The player record's preference store on SQLite, in <data directory>/record.db.
//
// Invariants:
// - Reads never touch the disk: every entry is loaded into memory at open, and every write updates
//   that copy before it is committed (WAL journal, synchronous FULL, so a commit survives a power
//   cut), so a read always sees the last write of this run, even when the write could not be saved.
// - A commit writes every entry not yet saved, in one SQLite transaction: a write outside a
//   PrefTransaction commits at once, a transaction's writes commit together at its outermost end.
// - SQLite's automatic checkpoint is off; the log is folded into the database only at SafePoint()
//   and on close, and each SafePoint() with changes also refreshes a verified copy of the record in
//   record.backup.db.
// - A record that cannot be read, fails its check or was written by a newer build is never deleted
//   or overwritten: it is moved aside with its -wal and -shm files under a time-stamped name, one
//   message is reported, and the last good copy (or, failing that, a fresh record) takes its place.
// - A failed commit is counted, reported once per kind of failure, and retried whole with the next
//   commit or safe point; its values stay readable in memory for the rest of the run. Entries of a
//   failed transaction are only ever saved together with the rest of it, never alone.
// - One connection, used on the main thread only.
#include "platform/prefs/OnceReporter.h"
#include "platform/prefs/PrefTable.h"
#include "platform/prefs/RecordNotices.h"
#include "platform/prefs/SqliteHandles.h"

#include <filesystem>
#include <set>

namespace s30 {

struct SqlitePreferenceStoreOptions {
    OnceReporter::Sink report; // one-line messages; standard error when empty
    // Problems the player must be told of, beside the messages; none are posted when empty.
    std::function<void(RecordProblem)> notice;
    int busyTimeoutMs = 250; // how long a write waits for another process holding the lock
    // Test only, off by default: writes wait for the next safe point instead of committing at once,
    // so a crash loses them. The crash-safety test turns it on (S30_TEST_ACK_BEFORE_COMMIT=1 in the
    // environment) to show that it detects lost writes; nothing else may set it.
    bool deferCommitsForTest = false;
};

class SqlitePreferenceStore final : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(std::filesystem::path dataDirectory,
                                   SqlitePreferenceStoreOptions options = {});
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    std::optional<PrefValue> Peek(std::string_view key) const override;

    void BeginTransaction() override { ++transactionDepth; }
    void CommitTransaction() override;

    void SafePoint() override;
    uint64_t WriteFailures() const override { return writeFailures; }

    // Whether writes reach the database file (false when it could only be read, or not at all).
    bool Writable() const { return writable; }
    // The last failure to open, save, checkpoint or back up; empty when none happened.
    const std::string& LastError() const { return lastError; }
    const std::filesystem::path& RecordPath() const { return recordPath; }
    const std::filesystem::path& BackupPath() const { return backupPath; }

private:
    void Open();
    void OpenRecord();
    std::string CreateRecord();
    void RecoverFromDamage(const std::string& detail);
    void Unavailable(const std::string& reason);
    void OpenReadOnly(const std::filesystem::path& path, const std::string& reason);
    bool LoadReadOnly(const std::filesystem::path& path);
    void Notify(RecordProblem problem);
    bool Configure(bool blank);
    void LoadEntries();
    bool Exec(const char* sql);

    void Set(std::string_view key, PrefValue value);
    bool CommitPending();
    int WriteEntry(const std::string& key);
    void Checkpoint();
    void RefreshBackup();
    void Fail(const std::string& kind, const std::string& message);

    std::filesystem::path directory;
    std::filesystem::path recordPath;
    std::filesystem::path backupPath;
    SqlitePreferenceStoreOptions options;
    OnceReporter reporter;

    PrefTable table;
    std::set<std::string, std::less<>> pending; // keys whose last write has not reached the file
    int transactionDepth = 0;
    bool writable = false;
    bool backupStale = true;
    bool showingCopy = false; // the entries came from the last good copy, read-only
    bool diskFull = false;    // the record could not be made for want of space
    std::set<RecordProblem> notified;
    std::string unavailableReason;
    uint64_t writeFailures = 0;
    std::string lastError;

    // The connection is declared before its statements so they are finalized first.
    SqliteDb db;
    SqliteStatement upsert;
};

} // namespace s30
