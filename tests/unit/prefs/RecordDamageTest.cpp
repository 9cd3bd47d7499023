/*
 * Damages a closed preference record on disk in many ways and checks what the next open makes of
 * it. The fixture leaves a copy with Gold 100 and a newer record with Gold 200, so the value read
 * later tells the source: 100 is the copy, 0 a fresh record. Files may only be altered while the
 * store is closed, and their bytes are noted after the damage and before Open(), which moves them.
 * What was moved aside must keep those bytes.
 */
#include "RecordTestSupport.h"
#include "platform/prefs/RecordFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace s30::test {
namespace {
namespace fs = std::filesystem;

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& record)> damage;
};

// Every case starts from a closed record of several pages with a copy from the last safe point
// (Gold 100) and a later change (Gold 200) that only the damaged record holds.
class RecordDamage : public RecordFixtureBase, public testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        Open();
        for (int i = 0; i < 300; ++i) {
            // 300 texts of 100 characters make 30,000 bytes, more than seven pages of 4096, so
            // cutting the file in half or overwriting its second page hits real content.
            Store().SetString("Filler" + std::to_string(i), std::string(100, char('a' + i % 26)));
        }
        Store().SetInt("Gold", 100);
        // Must stand between the two writes of Gold: this is the moment the copy is made, so it
        // holds 100 and not 200.
        Store().SafePoint();
        Store().SetInt("Gold", 200);
        Close();
    }

    // The bytes of the record and its companions, by file name suffix ("", "-wal", "-shm").
    std::map<std::string, std::string> Snapshot(const fs::path& database) const {
        // Files that do not exist get no entry, so ExpectMovedAside() does not ask for a companion
        // that was never there.
        std::map<std::string, std::string> files;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::path path = database.string() + suffix;
            if (fs::exists(path)) {
                files[suffix] = ReadBytes(path);
            }
        }
        return files;
    }

    // Finds the one moved record by leaving out names that end in -wal or -shm, then expects each
    // file of the snapshot under that name plus its own suffix. The length test comes first
    // because size() - 4 would wrap around for a shorter name. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    void ExpectMovedAside(const std::map<std::string, std::string>& before, const std::string& prefix) const {
        std::vector<fs::path> groups;
        for (const fs::path& path : FilesStartingWith(dir.Path(), prefix)) {
            std::string name = path.filename().string();
            if (name.size() < 4 ||
                (name.substr(name.size() - 4) != "-wal" && name.substr(name.size() - 4) != "-shm")) {
                groups.push_back(path);
            }
        }
        ASSERT_EQ(groups.size(), 1u) << "expected one file moved aside starting with " << prefix;
        for (const auto& [suffix, bytes] : before) {
            fs::path moved = groups.front().string() + suffix;
            ASSERT_TRUE(fs::exists(moved)) << moved;
            // The shared-memory index is a cache SQLite rewrites on open; the record and its log must
            // keep every byte.
            if (suffix != "-shm") {
                // Compared inside EXPECT_TRUE so that a failure prints sizes instead of two whole
                // binary files.
                EXPECT_TRUE(ReadBytes(moved) == bytes) << moved << " changed: " << fs::file_size(moved)
                                                       << " bytes, " << bytes.size() << " before";
            }
        }
    }
};

TEST_P(RecordDamage, IsMovedAsideWithItsCompanionsAndTheLastGoodCopyIsRestored) {
    GetParam().damage(RecordPath());
    std::map<std::string, std::string> damaged = Snapshot(RecordPath());

    Open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("moved aside"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("restored the last good copy"), std::string::npos) << messages[0];
    // The later 200 existed only in the damaged record, so going back to the copy loses it.
    EXPECT_EQ(Store().GetInt("Gold", 0), 100);
    // Filler299 was filled with letter 299 % 26 = 13 counted from 'a', which is 'n'.
    EXPECT_EQ(Store().GetString("Filler299", ""), std::string(100, 'n'));
    EXPECT_TRUE(Store().Writable());
    ExpectMovedAside(damaged, "record.db.damaged-");
    EXPECT_TRUE(fs::exists(BackupPath()));

    // The restored record is a sound one: it takes writes and opens again without a word.
    Store().SetInt("Gold", 300);
    Reopen();
    EXPECT_EQ(Store().GetInt("Gold", 0), 300);
    EXPECT_EQ(messages.size(), 1u);
}

// The cases cover broken bytes as well as files that SQLite itself would accept: it treats an
// empty file as a new database, and a different user_version or a dropped table leaves the file
// well formed. Those have to be recognised by their content. The garbage log has the size of a WAL
// header (32), one frame header (24) and one page (4096).
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordDamage,
    testing::Values(
        DamageCase{"Truncated",
                   [](const fs::path& record) { fs::resize_file(record, fs::file_size(record) / 2); }},
        DamageCase{"PageOverwrittenWithGarbage",
                   [](const fs::path& record) { Overwrite(record, 4096, Garbage(4096, 1)); }},
        DamageCase{"HeaderOverwritten",
                   [](const fs::path& record) { Overwrite(record, 0, Garbage(100, 2)); }},
        DamageCase{
            "BadWriteAheadLog",
            [](const fs::path& record) { WriteBytes(record.string() + "-wal", Garbage(32 + 24 + 4096, 3)); }},
        DamageCase{"EmptyFile", [](const fs::path& record) { fs::resize_file(record, 0); }},
        DamageCase{
            "NotADatabase",
            [](const fs::path& record) { WriteBytes(record, std::string(8192, 'x') + "\nnot a record\n"); }},
        DamageCase{"WrittenByANewerBuild",
                   [](const fs::path& record) { RawSql(record, "PRAGMA user_version = 99"); }},
        DamageCase{"EntryTableMissing", [](const fs::path& record) { RawSql(record, "DROP TABLE prefs"); }}),
    [](const testing::TestParamInfo<DamageCase>& named) { return std::string(named.param.name); });

// Damaging only the log of a real crash: the commits it held are lost, but the record is kept aside.
TEST_F(RecordDamage, ALogLeftByACrashWithABrokenHeaderIsMovedAsideToo) {
    // Runs as a separate process that ends through _exit(), so no destructor closes the store and
    // the write of Cash stays in the log.
    std::string command = std::string(S30_PREFS_PROBE) + " '" + dir.Path().string() + "' crash int Cash 500";
    ASSERT_EQ(std::system(command.c_str()), 0);
    fs::path wal = RecordPath().string() + "-wal";
    // More than the 32 header bytes means the log really holds frames, which the broken header
    // then makes unreadable.
    ASSERT_GT(fs::file_size(wal), 32u);
    Overwrite(wal, 0, Garbage(32, 4));
    std::map<std::string, std::string> damaged = Snapshot(RecordPath());

    Open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("write-ahead log"), std::string::npos) << messages[0];
    EXPECT_EQ(Store().GetInt("Gold", 0), 100);
    ExpectMovedAside(damaged, "record.db.damaged-");
}

TEST_F(RecordDamage, ADamagedCopyIsMovedAsideTooAndAFreshRecordStarts) {
    fs::resize_file(RecordPath(), 0);
    WriteBytes(BackupPath(), "not a record either");
    std::map<std::string, std::string> damagedRecord = Snapshot(RecordPath());
    std::map<std::string, std::string> damagedBackup = Snapshot(BackupPath());

    Open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("starting a fresh record"), std::string::npos) << messages[0];
    // Zero is the default passed in: neither the 200 of the record nor the 100 of the copy may
    // show through.
    EXPECT_EQ(Store().GetInt("Gold", 0), 0);
    // The two prefixes do not overlap, since "record.backup.db" does not begin with "record.db",
    // so each search finds only its own group.
    ExpectMovedAside(damagedBackup, "record.backup.db.damaged-");
    ExpectMovedAside(damagedRecord, "record.db.damaged-");
    Store().SetInt("Gold", 1);
    Store().SafePoint();
    EXPECT_TRUE(fs::exists(BackupPath()));
}

TEST_F(RecordDamage, WithoutACopyAFreshRecordStarts) {
    // Renamed rather than damaged, so the store finds no copy at all and has to say so in its
    // message.
    fs::rename(BackupPath(), dir.Path() / "elsewhere.db");
    WriteBytes(RecordPath(), "garbage");
    Open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("no earlier copy"), std::string::npos) << messages[0];
    EXPECT_EQ(Store().GetInt("Gold", 0), 0);
    EXPECT_TRUE(Store().Writable());
}

// Both opens can fall within the same second, so a name built from the time alone could come up
// twice. Finding both contents shows that the second move did not overwrite the first.
TEST_F(RecordDamage, DamageTwiceInTheSameSecondNeverReplacesTheFirstRecordMovedAside) {
    WriteBytes(RecordPath(), "first damage");
    Open();
    Close();
    WriteBytes(RecordPath(), "second damage");
    Open();
    std::vector<std::string> contents;
    for (const fs::path& path : FilesStartingWith(dir.Path(), "record.db.damaged-")) {
        std::string name = path.filename().string();
        if (name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos) {
            contents.push_back(ReadBytes(path));
        }
    }
    // Directory order is not fixed, so the contents are sorted before the comparison.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(RecordDamage, AMissingRecordIsRestoredFromTheCopy) {
    // This form of fs::rename throws when a file is missing, so the loop also relies on all three
    // files being there after Close().
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::rename(RecordPath().string() + suffix, dir.Path() / (std::string("kept") + suffix));
    }
    Open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("restored the last good copy"), std::string::npos) << messages[0];
    EXPECT_EQ(Store().GetInt("Gold", 0), 100);
}

TEST_F(RecordDamage, ALogWithoutItsRecordIsMovedAsideRatherThanReplayedIntoANewOne) {
    fs::rename(BackupPath(), dir.Path() / "elsewhere.db");
    fs::rename(RecordPath(), dir.Path() / "elsewhere-record.db");
    WriteBytes(RecordPath().string() + "-wal", "stray log");
    Open();
    EXPECT_EQ(Store().GetInt("Gold", 0), 0);
    EXPECT_TRUE(Store().Writable());
    std::vector<fs::path> orphans = FilesStartingWith(dir.Path(), "record.db.orphaned-");
    ASSERT_FALSE(orphans.empty());
    // A leftover -shm may have been moved along with the log, so the test picks whichever of the
    // first and last names is the -wal.
    EXPECT_EQ(ReadBytes(orphans.front().string().find("-wal") != std::string::npos ? orphans.front()
                                                                                   : orphans.back()),
              "stray log");
    ASSERT_EQ(messages.size(), 1u);
}

TEST_F(RecordDamage, WhenTheCopyCannotBeRestoredTheRunReadsItAndNeverReplacesIt) {
    WriteBytes(RecordPath(), "garbage");
    // A directory under that name blocks creating the file, so restoring fails although the copy
    // itself is good.
    fs::create_directory(TemporaryName(RecordPath(), "tmp")); // where the restored copy would be written
    std::string copy = ReadBytes(BackupPath());
    Open();
    EXPECT_FALSE(Store().Writable());
    EXPECT_EQ(Store().GetInt("Gold", 0), 100);
    // In this state neither a write nor a safe point may reach the disk copy: it is the last good
    // one, and its bytes are compared after closing.
    Store().SetInt("Gold", 5);
    Store().SafePoint();
    Close();
    EXPECT_EQ(ReadBytes(BackupPath()), copy);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("cannot restore the last good copy"), std::string::npos) << messages[0];
}

} // namespace
} // namespace s30::test
