#pragma once
// File operations on the record and its companions (-wal, -shm). Nothing here deletes a record:
// a record that is given up is renamed aside under a time-stamped name that never replaces an
// existing file, and copies reach their final name only through an fsync and an atomic rename.
#include <filesystem>
#include <string>
#include <vector>

namespace s30 {

// Whether anything (a dangling link too) stands at `path`.
bool EntryExists(const std::filesystem::path& path);

// The database file followed by its write-ahead log and shared-memory index.
std::vector<std::filesystem::path> RecordCompanions(const std::filesystem::path& database);

struct MoveAsideResult {
    std::vector<std::filesystem::path> moved; // new names, database first; empty if nothing existed
    std::string error;                        // empty on success
};

// Renames the database and whichever companions exist to <name>.<label>-YYYYMMDD-HHMMSS (with -2,
// -3 ... when that name is taken), keeping the -wal and -shm suffixes so the group opens together.
MoveAsideResult MoveAside(const std::filesystem::path& database, const std::string& label);

// Makes `target` a durable copy of `source` (a regular file, never read through a link): write a
// temporary file made anew, fsync it, rename it over `target`, fsync the directory. Returns an
// error text, empty on success.
std::string CopyDurably(const std::filesystem::path& source, const std::filesystem::path& target);

// Fsyncs `temporary`, renames it over `target` and fsyncs the directory. Error text or empty.
std::string ReplaceDurably(const std::filesystem::path& temporary, const std::filesystem::path& target);

// What stands at `path` when it is neither missing nor a regular file: its kind for a message ("a
// symbolic link", "a directory", "a FIFO", ...), empty when it is missing or a regular file. Never
// follows links.
struct FileKind {
    std::string odd;
    bool directory = false;
};
FileKind OddFileKind(const std::filesystem::path& path);

// `target` with a suffix naming this process (<target>.<label>-<pid>), so two processes never share a
// temporary file even if they run at once.
std::filesystem::path TemporaryName(const std::filesystem::path& target, const std::string& label);

// Makes `path` anew as an empty regular file: whatever stands there (a leftover, a planted link) is
// removed first, and the file is made with O_EXCL|O_NOFOLLOW so nothing outside it can be written
// through it. Returns an open descriptor, or -1 with `error` set.
int CreateFileAnew(const std::filesystem::path& path, std::string& error);

// Removes the temporary files of a record (`database`'s .creating-, .tmp- names and the backup's .tmp-
// names, with their journals) left by processes that no longer run. Temporary files only ever hold
// a copy still being made, so nothing of the player's progress is lost.
void RemoveLeftoverTemporaries(const std::filesystem::path& directory);

} // namespace s30
