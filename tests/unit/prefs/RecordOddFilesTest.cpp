// Odd files planted in the data folder, as an attacker or a broken disk would leave them: links and
// FIFOs where the record or its log should be, schemas that look right but cannot work, links at the
// temporary names, leftovers of dead processes, a first start on a full disk. None may hang the game,
// write outside the folder, or lose the last good copy; the player is told what happened.
#include "RecordTestSupport.h"
#include "platform/prefs/RecordFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace s30::test {
namespace {
namespace fs = std::filesystem;

enum class Outcome {
    Restored,  // taken for damage: moved aside, the last good copy restored and written to
    CopyShown, // cannot be opened: the last good copy is shown, read-only
};

struct OddCase {
    const char* name;
    std::function<void(const fs::path& record, const fs::path& outside)> plant;
    Outcome outcome;
    bool withoutPermissionOverride = false;
};

void RemoveRecord(const fs::path& record) {
    for (const fs::path& file : RecordCompanions(record)) {
        fs::remove(file);
    }
}

// The log's path, with the empty log a closed record keeps removed so something else can stand there.
fs::path Wal(const fs::path& record) {
    fs::remove(record.string() + "-wal");
    return record.string() + "-wal";
}

// Every case starts from a closed record with a copy holding Gold 100 and a later Gold 200 in the
// record only; `outside` is a folder beside the data folder holding a record of its own.
class OddRecordFiles : public RecordFixtureBase, public testing::TestWithParam<OddCase> {
protected:
    void SetUp() override {
        Open();
        Store().SetInt("Gold", 100);
        Store().SafePoint();
        Store().SetInt("Gold", 200);
        Close();
        fs::copy_file(RecordPath(), OutsideFile());
        outsideBytes = ReadBytes(OutsideFile());
    }
    fs::path OutsideFile() const { return outside.Path() / "outside.db"; }
    void ExpectOutsideUntouched() const {
        EXPECT_EQ(ReadBytes(OutsideFile()), outsideBytes);
        std::vector<fs::path> files = FilesStartingWith(outside.Path(), "");
        EXPECT_EQ(files, std::vector<fs::path>{OutsideFile()});
    }

    TempDirectory outside;
    std::string outsideBytes;
};

TEST_P(OddRecordFiles, AreRefusedWithoutHangingOrWritingOutsideTheFolder) {
    GetParam().plant(RecordPath(), OutsideFile());
    {
        std::unique_ptr<WithoutPermissionOverride> lowered;
        if (GetParam().withoutPermissionOverride) {
            lowered = std::make_unique<WithoutPermissionOverride>();
        }
        Open();
        EXPECT_EQ(Store().GetInt("Gold", 0), 100);
        Store().SetInt("Gold", 300);
        Store().SafePoint();
        Close();
    }
    ExpectOutsideUntouched();
    if (GetParam().outcome == Outcome::Restored) {
        EXPECT_EQ(notices, std::vector<RecordProblem>{RecordProblem::Restored});
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages[0].find("moved aside"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("restored the last good copy"), std::string::npos) << messages[0];
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(RecordPath())));
        // The restored record took the later write and opens again silently.
        messages.clear();
        notices.clear();
        Open();
        EXPECT_EQ(Store().GetInt("Gold", 0), 300);
        EXPECT_TRUE(messages.empty()) << messages[0];
        EXPECT_TRUE(notices.empty());
    } else {
        EXPECT_EQ(notices, std::vector<RecordProblem>{RecordProblem::CopyShown});
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().find("showing the progress of the last good copy"), std::string::npos)
            << messages.back();
        EXPECT_TRUE(FilesStartingWith(dir.Path(), "record.db.damaged").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddRecordFiles,
    testing::Values(
        OddCase{"RecordIsALinkOutside",
                [](const fs::path& record, const fs::path& outside) {
                    RemoveRecord(record);
                    fs::create_symlink(outside, record);
                },
                Outcome::Restored},
        OddCase{"RecordIsADanglingLink",
                [](const fs::path& record, const fs::path& outside) {
                    RemoveRecord(record);
                    fs::create_symlink(outside.parent_path() / "nothing.db", record);
                },
                Outcome::Restored},
        OddCase{"RecordIsAFifo",
                [](const fs::path& record, const fs::path&) {
                    RemoveRecord(record);
                    ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
                },
                Outcome::Restored},
        OddCase{
            "LogIsALinkOutside",
            [](const fs::path& record, const fs::path& outside) { fs::create_symlink(outside, Wal(record)); },
            Outcome::Restored},
        OddCase{"LogIsAFifo",
                [](const fs::path& record, const fs::path&) {
                    ASSERT_EQ(::mkfifo(Wal(record).c_str(), 0600), 0);
                },
                Outcome::Restored},
        OddCase{"EntriesAreAView",
                [](const fs::path& record, const fs::path&) {
                    RawSql(record,
                           "ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT * FROM kept");
                },
                Outcome::Restored},
        OddCase{"ATriggerAbortsInserts",
                [](const fs::path& record, const fs::path&) {
                    RawSql(
                        record,
                        "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END");
                },
                Outcome::Restored},
        OddCase{"TableWithoutItsKeyHoldingDuplicates",
                [](const fs::path& record, const fs::path&) {
                    RawSql(
                        record,
                        "ALTER TABLE prefs RENAME TO kept; "
                        "CREATE TABLE prefs(key TEXT NOT NULL, type TEXT NOT NULL, value); "
                        "INSERT INTO prefs SELECT * FROM kept; INSERT INTO prefs VALUES('Gold', 'int', 1); "
                        "DROP TABLE kept");
                },
                Outcome::Restored},
        OddCase{"ValueColumnWithATextType",
                [](const fs::path& record, const fs::path&) {
                    RawSql(record,
                           "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT "
                           "NOT NULL, value TEXT) WITHOUT ROWID");
                },
                Outcome::Restored},
        OddCase{"AnIndexOnTheEntries",
                [](const fs::path& record, const fs::path&) {
                    RawSql(record, "CREATE UNIQUE INDEX one ON prefs(type)");
                },
                Outcome::Restored},
        OddCase{"RecordIsADirectory",
                [](const fs::path& record, const fs::path&) {
                    RemoveRecord(record);
                    fs::create_directory(record);
                },
                Outcome::CopyShown},
        OddCase{"LogIsADirectory",
                [](const fs::path& record, const fs::path&) { fs::create_directory(Wal(record)); },
                Outcome::CopyShown},
        OddCase{"RecordWithoutAnyPermission",
                [](const fs::path& record, const fs::path&) { fs::permissions(record, fs::perms::none); },
                Outcome::CopyShown, true}),
    [](const testing::TestParamInfo<OddCase>& named) { return std::string(named.param.name); });

// Links planted at each temporary name the store writes: the restore's, the copy's and a new record's.
class LinksAtTemporaryNames : public RecordFixtureBase, public testing::Test {
protected:
    void PlantAt(const fs::path& temporary) {
        WriteBytes(OutsideFile(), "not to be written");
        fs::create_symlink(OutsideFile(), temporary);
    }
    void ExpectOutsideUntouched() const {
        EXPECT_EQ(ReadBytes(OutsideFile()), "not to be written");
        EXPECT_EQ(FilesStartingWith(outside.Path(), ""), std::vector<fs::path>{OutsideFile()});
    }
    fs::path OutsideFile() const { return outside.Path() / "target"; }
    TempDirectory outside;
};

TEST_F(LinksAtTemporaryNames, ANewRecordIsMadeAnew) {
    PlantAt(TemporaryName(RecordPath(), "creating"));
    Open();
    EXPECT_TRUE(Store().Writable());
    Store().SetInt("Gold", 7);
    Close();
    ExpectOutsideUntouched();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(RecordPath())));
}

TEST_F(LinksAtTemporaryNames, ARestoreIsMadeAnew) {
    Open();
    Store().SetInt("Gold", 100);
    Store().SafePoint();
    Close();
    WriteBytes(RecordPath(), "garbage");
    PlantAt(TemporaryName(RecordPath(), "tmp"));
    Open();
    EXPECT_EQ(Store().GetInt("Gold", 0), 100);
    EXPECT_TRUE(Store().Writable());
    Close();
    ExpectOutsideUntouched();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(RecordPath())));
}

TEST_F(LinksAtTemporaryNames, ACopyIsMadeAnew) {
    Open();
    Store().SetInt("Gold", 5);
    PlantAt(TemporaryName(BackupPath(), "tmp"));
    Store().SafePoint();
    Close();
    ExpectOutsideUntouched();
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(BackupPath())));
    fs::remove(RecordPath());
    Open(); // restored from the copy the safe point made
    EXPECT_EQ(Store().GetInt("Gold", 0), 5);
}

TEST(RecordTemporaries, AreNamedForTheirProcess) {
    EXPECT_EQ(TemporaryName("/d/record.db", "creating"),
              "/d/record.db.creating-" + std::to_string(::getpid()));
}

class RecordLeftovers : public RecordFixtureBase, public testing::Test {};

// Temporary files of dead processes and of older builds go; those of a running process stay.
TEST_F(RecordLeftovers, OfDeadProcessesAreRemovedAndNeverTakenForDamage) {
    const char* dead[] = {"record.db.creating",           "record.db.creating-journal",
                          "record.backup.db.tmp",         "record.backup.db.tmp-journal",
                          "record.db.creating-999999999", "record.backup.db.tmp-999999999-wal",
                          "record.db.tmp-999999999"};
    for (const char* name : dead) {
        WriteBytes(dir.Path() / name, "half-made");
    }
    const fs::path running = dir.Path() / "record.db.tmp-1"; // the process with id 1 always runs
    WriteBytes(running, "in progress");
    Open();
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_TRUE(Store().Writable());
    for (const char* name : dead) {
        EXPECT_FALSE(fs::exists(dir.Path() / name)) << name;
    }
    EXPECT_TRUE(fs::exists(running));
}

// The first start with no room: nothing half-made is left, and the next start is a clean one.
TEST_F(RecordLeftovers, AFirstStartOnAFullDiskLeavesNothingHalfMade) {
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = 4096; // one page: the new record needs two
    setrlimit(RLIMIT_FSIZE, &limit);
    Open();
    const bool writable = Store().Writable();

    Store().SetInt("Gold", 9);
    EXPECT_EQ(Store().GetInt("Gold", 0), 9);
    Close();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(writable);
    EXPECT_EQ(notices, std::vector<RecordProblem>{RecordProblem::DiskFull});
    EXPECT_EQ(FilesStartingWith(dir.Path(), "record"), std::vector<fs::path>{});
    messages.clear();
    notices.clear();
    Open();
    EXPECT_TRUE(Store().Writable());
    EXPECT_TRUE(messages.empty()) << messages[0];
    EXPECT_TRUE(notices.empty());
}

// Writes that stop for want of room tell the player the disk is full, once however many fail.
TEST_F(RecordLeftovers, WritesOnAFullDiskAreToldOnce) {
    Open();
    Store().SetInt("Gold", 1);
    Store().SafePoint();
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int i = 0; i < 20; ++i) {
        Store().SetString("Filler" + std::to_string(i), std::string(1000, 'f'));
    }
    const uint64_t failures = Store().WriteFailures();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_GT(failures, 0u);
    EXPECT_EQ(notices, std::vector<RecordProblem>{RecordProblem::DiskFull});
}

// What the player is told, by what went wrong.
struct NoticeCase {
    const char* name;
    std::function<void(const fs::path& directory)> prepare;
    std::vector<RecordProblem> told;
};

class RecordNoticesPosted : public RecordFixtureBase, public testing::TestWithParam<NoticeCase> {};

TEST_P(RecordNoticesPosted, SayWhatHappened) {
    Open();
    Store().SetInt("Gold", 100);
    Store().SafePoint();
    Close();
    notices.clear();
    GetParam().prepare(dir.Path());
    {
        WithoutPermissionOverride lowered;
        Open();
        Store().SetInt("Gold", 5);
        Store().SetInt("Cash", 5);
        Close();
    }
    EXPECT_EQ(notices, GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordNoticesPosted,
    testing::Values(
        NoticeCase{"Nothing", [](const fs::path&) {}, {}},
        NoticeCase{"Damaged",
                   [](const fs::path& d) { WriteBytes(d / "record.db", "garbage"); },
                   {RecordProblem::Restored}},
        NoticeCase{
            "Missing", [](const fs::path& d) { RemoveRecord(d / "record.db"); }, {RecordProblem::Restored}},
        NoticeCase{"DamagedTwice",
                   [](const fs::path& d) {
                       WriteBytes(d / "record.db", "garbage");
                       WriteBytes(d / "record.backup.db", "garbage too");
                   },
                   {RecordProblem::StartedAfresh}},
        NoticeCase{"DamagedWithoutACopy",
                   [](const fs::path& d) {
                       WriteBytes(d / "record.db", "garbage");
                       fs::remove(d / "record.backup.db");
                   },
                   {RecordProblem::StartedAfresh}},
        NoticeCase{"ReadOnlyRecord",
                   [](const fs::path& d) { fs::permissions(d / "record.db", fs::perms::owner_read); },
                   {RecordProblem::NotSaved}}),
    [](const testing::TestParamInfo<NoticeCase>& named) { return std::string(named.param.name); });

} // namespace
} // namespace s30::test
