#pragma once
// Helpers for record tests: a temporary data directory, a store that is closed and reopened between
// steps with its messages collected, raw SQL against the file, and file bytes for comparisons.
#include "platform/prefs/SqlitePreferenceStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace s30::test {

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// Lowers the process's power to ignore file permissions (tests may run as root) while it lives.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    [[maybe_unused]] bool lowered = false; // always false where there are no capabilities (Node)
};

// Limits the size of every file the process writes, as a full disk does, while it lives (SIGXFSZ
// ignored, so a write past the limit fails instead of killing the test).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*previousHandler)(int) = nullptr;
    unsigned long previousLimit = 0;
};

// `PRAGMA integrity_check` on the file with a plain connection ("ok" when sound, "cannot open"
// when it cannot be opened); read-only unless the test may let SQLite recover the file as it opens.
std::string IntegrityCheck(const std::filesystem::path& database, bool readOnly = true);
// An entry as the console's `pref get` prints it: "int 5", "float 0.5", "string Off", "(none)".
std::string EntryText(const std::optional<PrefValue>& value);
// Writes an entry with the setter of its type.
void WriteEntry(PreferenceStore& store, const std::string& key, const PrefValue& value);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// `size` bytes of noise, the same for the same seed.
std::string Garbage(size_t size, unsigned seed);
// Writes `bytes` over the file from `offset`; an offset past the end writes over the file's tail.
void Overwrite(const std::filesystem::path& path, size_t offset, const std::string& bytes);
// Runs SQL on the file with a plain connection, as a hand edit or a damaged disk would leave it.
void RawSql(const std::filesystem::path& database, const std::string& sql);
// Files in `directory` whose names start with `prefix`, sorted.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& directory,
                                                     const std::string& prefix);

class RecordFixtureBase {
protected:
    SqlitePreferenceStore& Store() { return *store; }
    void Open();
    void Close() { store.reset(); }
    void Reopen() {
        Close();
        Open();
    }
    std::filesystem::path RecordPath() const { return dir.Path() / "record.db"; }
    std::filesystem::path BackupPath() const { return dir.Path() / "record.backup.db"; }

    TempDirectory dir;
    std::vector<std::string> messages;
    std::vector<RecordProblem> notices; // what the player would be told, in order
    std::unique_ptr<SqlitePreferenceStore> store;
};

} // namespace s30::test
