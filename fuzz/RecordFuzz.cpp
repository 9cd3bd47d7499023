// The player record given arbitrary stored values. The first byte picks the shape of the input:
// even, the rest is the whole record.db file as found on disk; odd, the rest describes rows of a
// well-formed record whose types and values are anything SQLite can hold. Either way the store
// opens, every read returns a value of its type (never a non-finite float), and a write reads back.
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/prefs/RecordSchema.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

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

const fs::path& Directory() {
    // A memory-backed folder where there is one: every run opens, writes and syncs a database.
    static const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    static const fs::path dir = base / ("s30-record-fuzz-" + std::to_string(getpid()));
    return dir;
}

void WriteRows(Reader& in, const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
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
    sqlite3_close(db);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::error_code ignored;
    fs::remove_all(Directory(), ignored);
    fs::create_directories(Directory());
    const fs::path file = Directory() / s30::record::recordFile;
    Reader in{data + 1, size - 1};
    if (data[0] % 2 == 0) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(in.data), std::streamsize(in.size));
    } else {
        WriteRows(in, file);
    }

    {
        s30::SqlitePreferenceStoreOptions options;
        options.report = [](const std::string&) {};
        s30::SqlitePreferenceStore store(Directory(), options);
        for (const char* key : {"Gold", "Cash", "Sensitivity", "Music", "Weapon1", "", "Stars30"}) {
            (void)store.GetInt(key, 0);
            if (!std::isfinite(store.GetFloat(key, 0.5f))) {
                std::abort();
            }
            (void)store.GetString(key, "On");
            (void)store.Peek(key);
        }
        store.SetInt("Gold", 7);
        if (store.GetInt("Gold", 0) != 7) {
            std::abort();
        }
        store.SafePoint();
    }
    fs::remove_all(Directory(), ignored);
    return 0;
}
