// The player record's check and entry reading given arbitrary stored values, all in memory. The
// first byte picks the shape of the input: even, the rest is a whole record.db file as found on
// disk; odd, the rest describes rows of a well-formed record whose types and values are anything
// SQLite can hold. Either way the check gives a verdict; a record it passes has every entry read so
// that each read returns a value of its type (never a non-finite float), and a write reads back.
#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/prefs/PrefTable.h"
#include "platform/prefs/RecordCheck.h"
#include "platform/prefs/RecordEntries.h"
#include "platform/prefs/RecordSchema.h"

namespace {

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool Done() const { return at >= size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::string Bytes(std::size_t count) {
        count = std::min(count, size - std::min(at, size));
        std::string out(reinterpret_cast<const char*>(data + at), count);
        at += count;
        return out;
    }
    std::uint64_t Word() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) {
            v = (v << 8) | Byte();
        }
        return v;
    }
};

// Hands the bytes to SQLite as the database of an in-memory connection. A record on disk is in WAL
// mode, which an in-memory database cannot be; its header is switched to the rollback journal, as a
// checkpointed record would read.
bool Deserialize(sqlite3* db, const std::uint8_t* data, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(size ? size : 1));
    if (!bytes) {
        return false;
    }
    if (size) {
        std::memcpy(bytes, data, size);
    }
    if (size >= 20 && bytes[18] == 2 && bytes[19] == 2) {
        bytes[18] = bytes[19] = 1;
    }
    return sqlite3_deserialize(db, "main", bytes, sqlite3_int64(size), sqlite3_int64(size),
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE) == SQLITE_OK;
}

void ExpectSaneReads(const s30::PrefTable& table) {
    for (const char* key : {"Gold", "Cash", "Sensitivity", "Music", "Weapon1", "", "Stars30"}) {
        (void)table.GetInt(key, 0);
        if (!std::isfinite(table.GetFloat(key, 0.5f))) {
            std::abort();
        }
        (void)table.GetString(key, "On");
        (void)table.Peek(key);
    }
}

void WriteRows(Reader& in, sqlite3* db) {
    const std::string create = std::string(s30::record::createTable) +
                               "; PRAGMA user_version=" + std::to_string(s30::record::schemaVersion);
    sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, s30::record::upsert, -1, &insert, nullptr);
    static const char* types[] = {"int", "float", "text", "", "INT", "blob"};
    while (!in.Done() && insert) {
        const std::string key = in.Bytes(in.Byte() % 24);
        const std::uint8_t shape = in.Byte();
        const char* type = types[(shape >> 3) % 6];
        sqlite3_bind_text(insert, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, type, -1, SQLITE_STATIC);
        switch (shape % 5) {
        case 0:
            sqlite3_bind_int64(insert, 3, sqlite3_int64(in.Word()));
            break;
        case 1: {
            const std::uint64_t bits = in.Word();
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            sqlite3_bind_double(insert, 3, value);
            break;
        }
        case 2: {
            const std::string text = in.Bytes(in.Byte());
            sqlite3_bind_text(insert, 3, text.data(), int(text.size()), SQLITE_TRANSIENT);
            break;
        }
        case 3: {
            const std::string blob = in.Bytes(in.Byte());
            sqlite3_bind_blob(insert, 3, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            sqlite3_bind_null(insert, 3);
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

// Writes Gold through the record's own statement; when the write succeeds it must read back.
void ExpectWriteReadsBack(sqlite3* db) {
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, s30::record::upsert, -1, &insert, nullptr) != SQLITE_OK) {
        std::abort(); // a record that passed its check has the entry table the statement needs
    }
    sqlite3_bind_text(insert, 1, "Gold", -1, SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, s30::record::intType.data(), int(s30::record::intType.size()),
                      SQLITE_STATIC);
    sqlite3_bind_int64(insert, 3, 7);
    const int rc = sqlite3_step(insert);
    sqlite3_finalize(insert);
    if (rc != SQLITE_DONE) {
        return; // damage quick_check does not see may still refuse a write; the store reports it
    }
    s30::PrefTable again;
    s30::ReadRecordEntries(db, again);
    if (again.GetInt("Gold", 0) != 7) {
        std::abort();
    }
}

} // namespace

// SQLite's allocations dominate a run under the sanitizers: one thread and no memory statistics (no
// lock around each allocation), pages of up to 4 KB from a fixed pool, and a larger lookaside for
// its small objects.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    constexpr int kPageSlot = 4096 + 256;
    constexpr int kPages = 256;
    static std::vector<unsigned char> pages(std::size_t(kPageSlot) * kPages);
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, pages.data(), kPageSlot, kPages);
    sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 256, 2000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // One connection for the whole run: each input replaces its database, so no run pays for opening.
    static s30::SqliteDb db = [] {
        sqlite3* raw = nullptr;
        sqlite3_open(":memory:", &raw);
        return s30::SqliteDb(raw);
    }();
    Reader in{data + 1, size - 1};
    const bool file = data[0] % 2 == 0;
    if (!Deserialize(db.get(), file ? in.data : nullptr, file ? in.size : 0)) {
        return 0;
    }
    if (!file) {
        WriteRows(in, db.get());
    }
    if (s30::CheckRecordDatabase(db.get()).verdict != s30::RecordVerdict::Sound) {
        return 0;
    }
    s30::PrefTable table;
    s30::ReadRecordEntries(db.get(), table);
    ExpectSaneReads(table);
    ExpectWriteReadsBack(db.get());
    return 0;
}
