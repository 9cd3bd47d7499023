// Sweeps of damaged records and failing disks over the real store. Each damaged record must be
// noticed, nothing may be deleted (every byte of every file found before opening is still in the
// folder afterwards), and the last good copy must bring back the progress it holds. Each disk
// failure must be reported once, never crash, never corrupt the record and never lose a write that
// was committed before it.
#include "RecordTestSupport.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <map>

namespace s30::test {
namespace {
namespace fs = std::filesystem;

void TruncateTo(const fs::path& path, size_t length) {
    fs::resize_file(path, std::min<size_t>(length, fs::file_size(path) - 1));
}

std::map<std::string, std::string> FolderBytes(const fs::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    return files;
}

enum class Expect { Restored, Fresh, Untouched };

struct DamageCase {
    std::function<void(const fs::path& record, const fs::path& backup)> damage;
    Expect expect;
};

// Every case starts from a closed record of many pages whose copy holds Gold 100 and whose later
// change (Gold 200) only the record itself holds.
class DamagedRecordSweep : public RecordFixtureBase, public testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        Open();
        for (int i = 0; i < 200; ++i) {
            Store().SetString("Filler" + std::to_string(i), std::string(100, char('a' + i % 26)));
        }
        Store().SetInt("Gold", 100);
        Store().SafePoint();
        Store().SetInt("Gold", 200);
        Close();
        messages.clear();
    }
};

TEST_P(DamagedRecordSweep, IsNoticedKeptAndReplacedByTheLastGoodCopy) {
    const DamageCase& c = GetParam();
    c.damage(RecordPath(), BackupPath());
    const std::map<std::string, std::string> before = FolderBytes(dir.Path());

    Open();
    switch (c.expect) {
    case Expect::Restored:
        ASSERT_FALSE(messages.empty()) << "damage went unnoticed";
        EXPECT_EQ(Store().GetInt("Gold", 0), 100);
        EXPECT_EQ(Store().GetString("Filler199", ""), std::string(100, 'r'));
        break;
    case Expect::Fresh:
        ASSERT_FALSE(messages.empty()) << "damage went unnoticed";
        EXPECT_EQ(Store().GetInt("Gold", 0), 0);
        break;
    case Expect::Untouched:
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(Store().GetInt("Gold", 0), 200);
        break;
    }
    // Nothing deleted: every file found before opening still has its bytes under some name. The
    // shared-memory index is a cache SQLite rebuilds, so it is not compared.
    const std::map<std::string, std::string> after = FolderBytes(dir.Path());
    for (const auto& [name, bytes] : before) {
        if (name.ends_with("-shm")) {
            continue;
        }
        bool kept = false;
        for (const auto& [laterName, laterBytes] : after) {
            kept = kept || laterBytes == bytes;
        }
        EXPECT_TRUE(kept) << name << " (" << bytes.size() << " bytes) is gone";
    }
    EXPECT_TRUE(Store().Writable());
    Store().SetInt("Gold", 300);
    Store().SafePoint();
    Close();
    EXPECT_EQ(IntegrityCheck(RecordPath()), "ok");
    Open();
    EXPECT_EQ(Store().GetInt("Gold", 0), 300);
}

std::vector<DamageCase> DamageCases() {
    std::vector<DamageCase> cases;
    for (size_t length :
         std::initializer_list<size_t>{1, 16, 99, 100, 101, 1024, 4095, 4096, 4097, 12288, 40000}) {
        cases.push_back(
            {[length](const fs::path& r, const fs::path&) { TruncateTo(r, length); }, Expect::Restored});
    }
    for (size_t offset : std::initializer_list<size_t>{0, 16, 28, 96, 4096, 8192, 20480, size_t(-1)}) {
        cases.push_back(
            {[offset](const fs::path& r, const fs::path&) { Overwrite(r, offset, Garbage(512, 7)); },
             Expect::Restored});
    }
    cases.push_back({[](const fs::path& r, const fs::path&) { fs::resize_file(r, 0); }, Expect::Restored});
    cases.push_back(
        {[](const fs::path& r, const fs::path&) { WriteBytes(r.string() + "-wal", Garbage(4152, 3)); },
         Expect::Restored});
    // A log shorter than its header holds no commit (a torn start of a new log): nothing to recover.
    cases.push_back(
        {[](const fs::path& r, const fs::path&) { WriteBytes(r.string() + "-wal", std::string(31, 'w')); },
         Expect::Untouched});
    cases.push_back({[](const fs::path& r, const fs::path&) {
                         fs::resize_file(r, 0);
                         WriteBytes(r.string() + "-wal", Garbage(4152, 4));
                     },
                     Expect::Restored});
    // A stale index alone is not damage: SQLite rebuilds it, and the record keeps its last write.
    cases.push_back(
        {[](const fs::path& r, const fs::path&) { WriteBytes(r.string() + "-shm", Garbage(32768, 5)); },
         Expect::Untouched});
    cases.push_back({[](const fs::path& r, const fs::path&) {
                         WriteBytes(r.string() + "-shm", std::string(32768, '\0'));
                     },
                     Expect::Untouched});
    // A damaged copy matters only when it is needed; the next safe point replaces it.
    cases.push_back(
        {[](const fs::path&, const fs::path& b) { Overwrite(b, 0, Garbage(100, 6)); }, Expect::Untouched});
    // Both damaged: both are kept aside and a fresh record starts.
    cases.push_back({[](const fs::path& r, const fs::path& b) {
                         TruncateTo(r, 5000);
                         Overwrite(b, 0, Garbage(100, 8));
                     },
                     Expect::Fresh});
    cases.push_back({[](const fs::path& r, const fs::path& b) {
                         Overwrite(r, 4096, Garbage(4096, 9));
                         TruncateTo(b, 2000);
                     },
                     Expect::Fresh});
    cases.push_back({[](const fs::path& r, const fs::path& b) {
                         fs::resize_file(r, 0);
                         fs::resize_file(b, 0);
                     },
                     Expect::Fresh});
    cases.push_back({[](const fs::path& r, const fs::path&) {
                         fs::remove(r);
                         WriteBytes(r.string() + "-wal", Garbage(4152, 10));
                     },
                     Expect::Restored});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecordSweep, testing::ValuesIn(DamageCases()));

// Full disk: a file-size limit at a range of sizes around the record's current size, while writes
// and safe points go on. A write whose failure count did not move was committed and must survive.
class FullDiskSweep : public RecordFixtureBase, public testing::TestWithParam<int> {};

TEST_P(FullDiskSweep, FailedWritesAreReportedOnceAndCommittedOnesSurvive) {
    Open();
    for (int i = 0; i < 50; ++i) {
        Store().SetString("Filler" + std::to_string(i), std::string(200, 'f'));
    }
    Store().SafePoint();
    messages.clear();

    const uintmax_t base = fs::file_size(RecordPath()) + fs::file_size(BackupPath());
    std::map<std::string, int32_t> committed;
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = rlim_t(base) / 2 + rlim_t(GetParam()) * 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int i = 0; i < 200; ++i) {
        const std::string key = "Stars" + std::to_string(1 + i % 30);
        const uint64_t failuresBefore = Store().WriteFailures();
        Store().SetInt(key, i);
        if (Store().WriteFailures() == failuresBefore) {
            committed[key] = i;
        }
        Store().SetString("Filler" + std::to_string(i % 50), std::string(200 + i, 'g'));
        if (i % 40 == 39) {
            Store().SafePoint();
        }
    }
    const uint64_t failures = Store().WriteFailures();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    // One message per kind of failure, however many writes failed.
    std::map<std::string, int> repeated;
    for (const std::string& m : messages) {
        EXPECT_EQ(++repeated[m.substr(0, m.find(':'))], 1) << m;
    }
    if (failures > 0) {
        EXPECT_FALSE(messages.empty());
    }
    // Checked while the store is still open, as a crash would leave the file, and again after close.
    EXPECT_EQ(IntegrityCheck(RecordPath()), "ok");
    Close();
    EXPECT_EQ(IntegrityCheck(RecordPath()), "ok");
    Open();
    for (const auto& [key, value] : committed) {
        EXPECT_GE(Store().GetInt(key, -1), value) << key;
    }
    // With room again the writes kept in memory reached the file at close.
    EXPECT_EQ(Store().GetInt("Stars20", -1), 199);
}

INSTANTIATE_TEST_SUITE_P(Limits, FullDiskSweep, testing::Values(0, 1, 2, 3, 5, 8, 13));

TEST(ReadOnlyRecordFile, IsReadReportedOnceAndLeftAsItWas) {
    TempDirectory dir;
    std::vector<std::string> messages;
    SqlitePreferenceStoreOptions options;
    options.report = [&messages](const std::string& line) { messages.push_back(line); };
    {
        SqlitePreferenceStore store(dir.Path(), options);
        store.SetInt("Gold", 42);
    }
    const fs::path record = dir.Path() / "record.db";
    const std::string bytes = ReadBytes(record);
    fs::permissions(record, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        WithoutPermissionOverride asUser;
        SqlitePreferenceStore store(dir.Path(), options);
        EXPECT_EQ(store.GetInt("Gold", 0), 42);
        for (int i = 0; i < 5; ++i) {
            store.SetInt("Gold", 43 + i);
            store.SafePoint();
        }
        EXPECT_EQ(store.GetInt("Gold", 0), 47);
    }
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(ReadBytes(record) == bytes);
    EXPECT_EQ(IntegrityCheck(record), "ok");
}

} // namespace
} // namespace s30::test
