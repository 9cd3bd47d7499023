/*
 * Checks that a preference store which cannot write goes on serving values from memory and reports
 * the trouble once. Two tests start from the record that SetUp leaves closed on disk, take away
 * write permission or room, then look at the values, the failure count and the collected messages.
 * Both reopen the record to see what reached the disk. The third gives a store of its own a path
 * that cannot become a directory.
 */
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

namespace s30::test {
namespace {
namespace fs = std::filesystem;

class RecordFaults : public RecordFixtureBase, public testing::Test {
protected:
    void SetUp() override {
        Open();
        Store().SetInt("Gold", 100);
        Store().SetString("Music", "Off");
        Store().SafePoint();
        Close();
    }
};

TEST_F(RecordFaults, AReadOnlyDirectoryGivesOneMessageAndKeepsValuesInMemory) {
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // The execute bit stays so files inside can still be reached by name; without the write bit
    // nothing can be created there.
    fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        WithoutPermissionOverride asUser;
        Open();
        EXPECT_FALSE(Store().Writable());
        EXPECT_EQ(Store().GetInt("Gold", 0), 100);
        EXPECT_EQ(Store().GetString("Music", "On"), "Off");
        for (int frame = 0; frame < 3; ++frame) {
            // Each pass fails once: 101, 102, 103 leave 103 in memory and a count of 3.
            Store().SetInt("Gold", 101 + frame);
            Store().SafePoint();
        }
        EXPECT_EQ(Store().GetInt("Gold", 0), 103);
        EXPECT_EQ(Store().WriteFailures(), 3u);
        EXPECT_FALSE(Store().LastError().empty());
        Close();
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("read-only"), std::string::npos) << messages[0];
    // Nothing was moved aside or lost: the record is still there, as it was.
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "record.db.").empty());
    Open();
    EXPECT_EQ(Store().GetInt("Gold", 0), 100);
}

TEST_F(RecordFaults, AFailedWriteIsReportedOnceAndSavedWithTheNextWriteThatSucceeds) {
    Open();
    {
        // A file size limit makes every write that grows the log fail, as a full disk does.
        FileSizeLimit full(0);
        // Failures are counted per write, not per key: Gold once and Cash twice make 3, while the
        // single message names the first key.
        Store().SetInt("Gold", 150);
        Store().SetInt("Cash", 500);
        Store().SetInt("Cash", 600);
    }

    EXPECT_EQ(Store().WriteFailures(), 3u);
    EXPECT_EQ(Store().GetInt("Gold", 0), 150);
    EXPECT_EQ(Store().GetInt("Cash", 0), 600);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("cannot save Gold"), std::string::npos) << messages[0];

    // This write has room again and must carry Gold 150 and Cash 600 along; reopening drops the
    // values in memory, so the checks read the disk.
    Store().SetString("Sound", "Off");
    Reopen();
    EXPECT_EQ(Store().GetInt("Gold", 0), 150);
    EXPECT_EQ(Store().GetInt("Cash", 0), 600);
    EXPECT_EQ(Store().GetString("Sound", "On"), "Off");
}

TEST_F(RecordFaults, ADataDirectoryThatCannotBeCreatedLeavesAWorkingStoreInMemory) {
    // A regular file as the parent makes creating the directory fail even for root.
    fs::path blocker = dir.Path() / "file";
    WriteBytes(blocker, "not a directory");
    std::vector<std::string> lines;
    SqlitePreferenceStoreOptions options;
    options.report = [&lines](const std::string& line) { lines.push_back(line); };
    SqlitePreferenceStore memoryOnly(blocker / "data", options);
    memoryOnly.SetInt("Gold", 5);
    memoryOnly.SetInt("Gold", 6);
    EXPECT_EQ(memoryOnly.GetInt("Gold", 0), 6);
    EXPECT_FALSE(memoryOnly.Writable());
    EXPECT_EQ(memoryOnly.WriteFailures(), 2u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find((blocker / "data").string()), std::string::npos) << lines[0];
}

} // namespace
} // namespace s30::test
