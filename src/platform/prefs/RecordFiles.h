#pragma once
// File operations on the record and its companions (-wal, -shm). Nothing here deletes a record:
// a record that is given up is renamed aside under a time-stamped name that never replaces an
// existing file, and copies reach their final name only through an fsync and an atomic rename.
#include <filesystem>
#include <string>
#include <vector>

namespace s30 {

// The database file followed by its write-ahead log and shared-memory index.
std::vector<std::filesystem::path> RecordCompanions(const std::filesystem::path& database);

struct MoveAsideResult {
    std::vector<std::filesystem::path> moved; // new names, database first; empty if nothing existed
    std::string error;                        // empty on success
};

// Renames the database and whichever companions exist to <name>.<label>-YYYYMMDD-HHMMSS (with -2,
// -3 ... when that name is taken), keeping the -wal and -shm suffixes so the group opens together.
MoveAsideResult MoveAside(const std::filesystem::path& database, const std::string& label);

// Makes `target` a durable copy of `source`: write a temporary file, fsync it, rename it over
// `target`, fsync the directory. Returns an error text, empty on success.
std::string CopyDurably(const std::filesystem::path& source, const std::filesystem::path& target);

// Fsyncs `temporary`, renames it over `target` and fsyncs the directory. Error text or empty.
std::string ReplaceDurably(const std::filesystem::path& temporary, const std::filesystem::path& target);

} // namespace s30
