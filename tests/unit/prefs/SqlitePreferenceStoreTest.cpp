/*
 * Runs the SQLite-backed store against real files and checks that what one run writes the next
 * reads back with the same type and the same bits. The usual path is to write through the
 * fixture's store, close or reopen it, and read again, so that the second read has to come from
 * the database. Some tests go past the store instead, planting rows with raw SQL or running a
 * probe program as a second process. The messages the fixture collects count as a result too: a
 * sound record gives none, an unreadable row gives one.
 */
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <limits>

namespace s30::test {
namespace {
namespace fs = std::filesystem;

// Entries compare with floats by bit pattern, so -0 and 0 differ and every bit must survive.
bool SameEntry(const std::optional<PrefValue>& a, const std::optional<PrefValue>& b) {
    // Taken when a side is empty or the types differ, and true only if both sides are empty. An
    // int 0 and a float 0 are both present but differ in index, so they do not match.
    if (!a || !b || a->index() != b->index()) {
        return a.has_value() == b.has_value() && !a;
    }
    // The index check above has made the types equal, so std::get on b cannot throw here.
    if (const float* fa = std::get_if<float>(&*a)) {
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(*b));
    }
    return *a == *b;
}

struct Entry {
    std::string key;
    PrefValue value;
};

// Values at the edges of each type, built on the first call and shared, so the writing loop and
// both reading loops walk the same entries. EmbeddedNul passes its length of 3 because a plain
// literal would end at the NUL and lose the b.
const std::vector<Entry>& SampleEntries() {
    static const std::vector<Entry> entries = {
        {"Zero", int32_t{0}},
        {"Minus", int32_t{-1}},
        {"IntMin", std::numeric_limits<int32_t>::min()},
        {"IntMax", std::numeric_limits<int32_t>::max()},
        {"Half", 0.5f},
        {"Tenth", 0.1f},
        {"NegativeZero", -0.0f},
        {"Smallest", std::numeric_limits<float>::denorm_min()},
        {"SmallestNormal", std::numeric_limits<float>::min()},
        {"Largest", std::numeric_limits<float>::max()},
        {"Lowest", std::numeric_limits<float>::lowest()},
        {"Empty", std::string()},
        {"Music", std::string("Off")},
        {"Unicode", std::string("\u2265 3 \u00fcber")},
        {"RichText", std::string("<color=red>Locked</color>\nnext line")},
        {"EmbeddedNul", std::string("a\0b", 3)},
        {"Long", std::string(20000, 'x')},
    };
    return entries;
}

class SqliteStore : public RecordFixtureBase, public testing::Test {
protected:
    void SetUp() override { Open(); }
};

// Reads go through Peek, which hands back the stored type along with the value, so an entry that
// came back as another type fails even if its number matched.
TEST_F(SqliteStore, EveryTypeRoundTripsExactlyAcrossReopening) {
    for (const Entry& entry : SampleEntries()) {
        WriteEntry(Store(), entry.key, entry.value);
    }
    Reopen();
    for (const Entry& entry : SampleEntries()) {
        EXPECT_TRUE(SameEntry(Store().Peek(entry.key), entry.value)) << entry.key;
    }
    // A safe point folds the log into the file; the values must come back the same from there too.
    Store().SafePoint();
    Reopen();
    for (const Entry& entry : SampleEntries()) {
        EXPECT_TRUE(SameEntry(Store().Peek(entry.key), entry.value)) << entry.key;
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(SqliteStore, TypedReadsOfAnotherTypeReadTheDefaultBeforeAndAfterReopening) {
    Store().SetInt("Gold", 10);
    Store().SetFloat("Sensitivity", 0.25f);
    Store().SetString("Weapon1", "Unlocked");
    // The first pass reads in the run that wrote the entries; the Reopen at its end makes the
    // second pass read them from disk. Both must refuse to convert, so Gold 10 read as a float
    // gives 1.5 and not 10.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Store().GetFloat("Gold", 1.5f), 1.5f);
        EXPECT_EQ(Store().GetString("Gold", "none"), "none");
        EXPECT_EQ(Store().GetInt("Sensitivity", 4), 4);
        EXPECT_EQ(Store().GetString("Sensitivity", "none"), "none");
        EXPECT_EQ(Store().GetInt("Weapon1", 4), 4);
        EXPECT_EQ(Store().GetFloat("Weapon1", 1.5f), 1.5f);
        EXPECT_EQ(Store().GetInt("Gold", 0), 10);
        Reopen();
    }
}

// The int default of 0 differs from the 1 written first, so a leftover int entry would show up as
// 1.
TEST_F(SqliteStore, RewritingAKeyWithAnotherTypeKeepsOnlyTheNewType) {
    Store().SetInt("Music", 1);
    Store().SetString("Music", "Off");
    Reopen();
    EXPECT_EQ(Store().GetInt("Music", 0), 0);
    EXPECT_EQ(Store().GetString("Music", "On"), "Off");
}

TEST_F(SqliteStore, NonFiniteFloatsReadTheDefaultInThisRunAndTheNext) {
    Store().SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
    Store().SetFloat("Inf", std::numeric_limits<float>::infinity());
    Store().SetFloat("MinusInf", -std::numeric_limits<float>::infinity());
    // Pass 0 covers the run that wrote the values and pass 1 the run after it. A value that read
    // as infinity now and as the default later would make the game behave differently after a
    // restart.
    for (int pass = 0; pass < 2; ++pass) {
        for (const char* key : {"NaN", "Inf", "MinusInf"}) {
            EXPECT_EQ(Store().GetFloat(key, 0.5f), 0.5f) << key << " pass " << pass;
        }
        Reopen();
    }
}

// Rows as a damaged or hand-edited database might hold them, written past the store.
struct RawRowCase {
    const char* name;
    const char* insert; // values for (key, type, value) with key 'K'
};

// Unlike SqliteStore this fixture does not open the store in SetUp, because the bad row has to be
// in place before the Open under test.
class SqliteStoreRawRows : public RecordFixtureBase, public testing::TestWithParam<RawRowCase> {};

TEST_P(SqliteStoreRawRows, AValueItsTypeCannotRepresentReadsTheDefaultAndIsReported) {
    Open();
    // Writing through the store first creates the table that the raw insert needs, and Neighbour
    // shows later that one bad row does not cost the others.
    Store().SetInt("Neighbour", 5);
    Close();
    RawSql(RecordPath(),
           std::string("INSERT OR REPLACE INTO prefs(key, type, value) VALUES ") + GetParam().insert);
    Open();
    EXPECT_EQ(Store().GetInt("K", 7), 7);
    EXPECT_EQ(Store().GetFloat("K", 2.5f), 2.5f);
    EXPECT_EQ(Store().GetString("K", "fallback"), "fallback");
    EXPECT_EQ(Store().Peek("K"), std::nullopt);
    EXPECT_EQ(Store().GetInt("Neighbour", 0), 5);
    // Four reads of K have happened by now, yet there is a single message: the row is reported
    // once and not on each read.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("(K)"), std::string::npos) << messages[0];

    // The game writing the key again replaces the bad row for good.
    Store().SetInt("K", 3);
    Reopen();
    EXPECT_EQ(Store().GetInt("K", 7), 3);
}

// The int cases lie one step outside the 32-bit range, whose ends are 2147483647 and -2147483648.
// 1e300 is finite as a double but far above the largest float, about 3.4e38, while 9e999 overflows
// even a double and becomes infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteStoreRawRows,
    testing::Values(RawRowCase{"IntegerAbove32Bits", "('K', 'int', 2147483648)"},
                    RawRowCase{"IntegerBelow32Bits", "('K', 'int', -2147483649)"},
                    RawRowCase{"IntegerHoldingAReal", "('K', 'int', 1.5)"},
                    RawRowCase{"IntegerHoldingText", "('K', 'int', '12')"},
                    RawRowCase{"FloatInfinite", "('K', 'float', 9e999)"},
                    RawRowCase{"FloatNegativeInfinite", "('K', 'float', -9e999)"},
                    RawRowCase{"FloatBeyondFloatRange", "('K', 'float', 1e300)"},
                    // SQLite keeps a NaN as NULL, which is what a stored NaN looks like on disk.
                    RawRowCase{"FloatNaN", "('K', 'float', NULL)"},
                    RawRowCase{"FloatHoldingText", "('K', 'float', '0.5')"},
                    RawRowCase{"TextHoldingABlob", "('K', 'text', x'4f6e')"},
                    RawRowCase{"TextHoldingAnInteger", "('K', 'text', 4)"},
                    RawRowCase{"UnknownType", "('K', 'double', 0.5)"}),
    [](const testing::TestParamInfo<RawRowCase>& named) { return std::string(named.param.name); });

// The log is SQLite's write-ahead file beside the database. It must hold bytes after the write and
// none after the safe point, but still exist, since file_size throws for a missing file.
TEST_F(SqliteStore, ASafePointEmptiesTheLogAndRefreshesAVerifiedCopy) {
    Store().SetInt("Gold", 100);
    EXPECT_GT(fs::file_size(RecordPath().string() + "-wal"), 0u);
    Store().SafePoint();
    EXPECT_EQ(fs::file_size(RecordPath().string() + "-wal"), 0u);
    ASSERT_TRUE(fs::exists(BackupPath()));
    EXPECT_FALSE(fs::exists(BackupPath().string() + ".tmp"));

    // The copy is a self-contained record: it opens on its own and holds what the safe point saw.
    Store().SetInt("Gold", 200);
    Close();
    TempDirectory other;
    // The store is given a directory and not a file, so the copy has to be named record.db to be
    // picked up. Gold reads 100 and not 200 because the second write came after the safe point.
    fs::copy_file(BackupPath(), other.Path() / "record.db");
    SqlitePreferenceStore copy(other.Path());
    EXPECT_EQ(copy.GetInt("Gold", 0), 100);
}

// The inner block ends the first store before the second opens the same directory, so the value is
// read back from disk.
TEST_F(SqliteStore, AMissingNestedDataDirectoryIsCreated) {
    TempDirectory root;
    fs::path nested = root.Path() / "a" / "b";
    {
        SqlitePreferenceStore created(nested);
        created.SetInt("Gold", 1);
        EXPECT_TRUE(created.Writable());
    }
    SqlitePreferenceStore reopened(nested);
    EXPECT_EQ(reopened.GetInt("Gold", 0), 1);
}

// Runs the probe in its own process and returns what it printed.
std::string RunProbe(const fs::path& dir, const std::string& arguments) {
    // The command goes through the shell, hence the quotes around the directory; the arguments are
    // left bare so that the shell splits them into words.
    std::string command = std::string(S30_PREFS_PROBE) + " '" + dir.string() + "' " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    // A line longer than 255 characters arrives in several pieces, which are joined here. If popen
    // failed, the loop is skipped and the status of -1 below fails the test.
    while (pipe && fgets(buffer, sizeof buffer, pipe)) {
        output += buffer;
    }
    int status = pipe ? pclose(pipe) : -1;
    EXPECT_EQ(status, 0) << command;
    return output;
}

TEST_F(SqliteStore, EntriesWrittenByOneProcessReadBackInAnotherWithTheirTypes) {
    Store().SetInt("Gold", std::numeric_limits<int32_t>::min());
    Store().SetFloat("Sensitivity", -0.0f);
    Store().SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    Store().SetString("Weapon1", "Unlocked");
    Close();
    // Floats are compared as bits: -0 has only the sign bit set, 0x80000000, and the smallest
    // denormal only the lowest, 0x00000001. Printed as decimals, such values could lose the
    // difference.
    EXPECT_EQ(RunProbe(dir.Path(), "read Gold Sensitivity Tiny Weapon1 Absent"),
              "Gold int -2147483648\nSensitivity float 0x80000000\nTiny float 0x00000001\n"
              "Weapon1 text Unlocked\nAbsent none\n");

    RunProbe(dir.Path(), "write int Cash 500");
    RunProbe(dir.Path(), "write float Sensitivity 3dcccccd");
    RunProbe(dir.Path(), "write text Music Off");
    Open();
    EXPECT_EQ(Store().GetInt("Cash", 0), 500);
    EXPECT_EQ(std::bit_cast<uint32_t>(Store().GetFloat("Sensitivity", 0.5f)), 0x3dcccccdu);
    EXPECT_EQ(Store().GetString("Music", "On"), "Off");
    EXPECT_EQ(Store().GetInt("Gold", 0), std::numeric_limits<int32_t>::min());
}

// Cash is written after the safe point, so the backup copy made there cannot supply it. RunProbe
// still expects status 0, so the probe's crash must be an exit that skips closing and not a death
// by signal.
TEST_F(SqliteStore, AWriteSurvivesAProcessThatEndsWithoutClosingTheStore) {
    Store().SafePoint();
    Close();
    RunProbe(dir.Path(), "crash int Cash 500");
    Open();
    EXPECT_EQ(Store().GetInt("Cash", 0), 500);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace s30::test
