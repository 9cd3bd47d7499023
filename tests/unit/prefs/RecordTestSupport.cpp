/*
 * Sets up the conditions record tests need and undoes them afterwards. The guards change
 * process-wide state in their constructors and put it back in their destructors, so a test bounds
 * a fault with a scope. The file helpers go round the store, reading, damaging or querying the
 * record through plain streams or a separate SQLite connection. The fixture's Open ties each new
 * store to the test's message and notice lists.
 */
#include "RecordTestSupport.h"

#include "platform/prefs/SqliteHandles.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#ifndef __EMSCRIPTEN__
#include <linux/capability.h>
#endif
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace s30::test {
namespace fs = std::filesystem;
namespace {

#ifndef __EMSCRIPTEN__ // the browser build's tests run under Node, which has no capabilities to lower
// Both capability numbers are below 32, so their bits lie in the first data word, data[0].
constexpr unsigned overrideCapabilities = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

struct Capabilities {
    // Version 3 passes 64 capability bits as two 32-bit words, hence the array of two; pid 0 means
    // the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
};

bool GetCapabilities(Capabilities& caps) {
    return syscall(SYS_capget, &caps.header, caps.data) == 0;
}
bool SetCapabilities(Capabilities& caps) {
    return syscall(SYS_capset, &caps.header, caps.data) == 0;
}
#endif

} // namespace

TempDirectory::TempDirectory() {
    std::string pattern = (fs::temp_directory_path() / "s30-prefs-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real name only after this
    // call.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    path = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // Removing an entry needs write and search permission on its directory, which a test may have
    // taken away, so the owner's rights are added back first.
    for (const auto& entry : fs::recursive_directory_iterator(path, ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path, ignored);
}

WithoutPermissionOverride::WithoutPermissionOverride() {
#ifndef __EMSCRIPTEN__
    Capabilities caps;
    if (GetCapabilities(caps) && (caps.data[0].effective & overrideCapabilities) != 0) {
        // Only the effective set is lowered. The permitted set keeps the bits, which is what lets
        // the destructor raise them again.
        caps.data[0].effective &= ~overrideCapabilities;
        lowered = SetCapabilities(caps);
    }
#endif
}

WithoutPermissionOverride::~WithoutPermissionOverride() {
#ifndef __EMSCRIPTEN__
    Capabilities caps;
    if (lowered && GetCapabilities(caps)) {
        // capset refuses effective bits that are not permitted, so the mask is cut down to the
        // permitted ones.
        caps.data[0].effective |= overrideCapabilities & caps.data[0].permitted;
        SetCapabilities(caps);
    }
#endif
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previousLimit = limit.rlim_cur;
    // Only the soft limit changes; with the hard limit left alone, the destructor can raise it
    // again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previousLimit;
    // The limit goes back before the signal handler, so no write can pass the low limit while
    // SIGXFSZ has its old action.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
}

std::string IntegrityCheck(const fs::path& database, bool readOnly) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(database.c_str(), &raw,
                                   readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
    // sqlite3_open_v2 can hand back a handle even when it fails, so db takes it before rc is
    // looked at.
    SqliteDb db(raw);
    sqlite3_stmt* statement = nullptr;
    if (rc != SQLITE_OK ||
        sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
        return "cannot open";
    }
    // Declared after db and so destroyed before it: a statement has to be finalized before its
    // connection closes.
    SqliteStatement check(statement);
    if (sqlite3_step(check.get()) != SQLITE_ROW) {
        return "cannot open";
    }
    // Only the first row is returned, though a damaged file may give several. The text is copied
    // before the statement that owns it goes.
    return reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
}

std::string EntryText(const std::optional<PrefValue>& value) {
    if (!value) {
        return "(none)";
    }
    if (const int32_t* i = std::get_if<int32_t>(&*value)) {
        return "int " + std::to_string(*i);
    }
    if (const float* f = std::get_if<float>(&*value)) {
        char buffer[32];
        // to_chars writes the shortest text that reads back as the same float, with no terminating
        // zero, so the string is built from the range up to end.
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *f);
        return "float " + std::string(buffer, error == std::errc() ? end : buffer);
    }
    return "string " + std::get<std::string>(*value);
}

void WriteEntry(PreferenceStore& store, const std::string& key, const PrefValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                store.SetInt(key, v);
            } else if constexpr (std::is_same_v<T, float>) {
                store.SetFloat(key, v);
            } else {
                store.SetString(key, v);
            }
        },
        value);
}

std::string ReadBytes(const fs::path& path) {
    // A file that cannot be opened gives an empty string, just as an empty file does.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string Garbage(size_t size, unsigned seed) {
    // The standard fixes this generator's sequence, so a seed gives the same bytes on every
    // platform.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = char(random() & 0xff);
    }
    return bytes;
}

void Overwrite(const fs::path& path, size_t offset, const std::string& bytes) {
    std::string content = ReadBytes(path);
    if (offset >= content.size()) {
        // With 10 bytes, a 100-byte file and offset 500, writing starts at 90; a 4-byte file is
        // replaced from 0 and grows to 10.
        offset = content.size() > bytes.size() ? content.size() - bytes.size() : 0;
    }
    content.replace(offset, bytes.size(), bytes);
    WriteBytes(path, content);
}

void RawSql(const fs::path& database, const std::string& sql) {
    sqlite3* raw = nullptr;
    // Without the create flag, a missing file is an error instead of becoming a new empty
    // database.
    int rc = sqlite3_open_v2(database.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteDb db(raw);
    char* error = nullptr;
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error);
    }
    // The message is copied before it is freed; when opening failed there is none, and the text
    // comes from the result code.
    std::string text = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    if (rc != SQLITE_OK) {
        throw std::runtime_error("raw SQL on " + database.string() + " failed: " + text);
    }
}

std::vector<fs::path> FilesStartingWith(const fs::path& directory, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(directory)) {
        // Searching backwards from position 0 can match only at the start of the name; an empty
        // prefix matches every entry.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    // Directory iteration has no set order, and tests compare the result with whole vectors.
    std::sort(found.begin(), found.end());
    return found;
}

void RecordFixtureBase::Open() {
    SqlitePreferenceStoreOptions options;
    options.report = [this](const std::string& message) { messages.push_back(message); };
    options.notice = [this](RecordProblem problem) { notices.push_back(problem); };
    // The new store is built before the old pointer is released, so an open store should be closed
    // first, as Reopen does. Messages and notices pile up across opens until a test clears them.
    store = std::make_unique<SqlitePreferenceStore>(dir.Path(), options);
}

} // namespace s30::test
