// The key table is the one place defaults live; these tests check the table itself and that the
// game's code reads the store only through the record's accessors, which take their defaults from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "record/RecordKeys.h"

namespace s30 {
namespace {

namespace fs = std::filesystem;

TEST(RecordKeysTest, EachKeyHasOneNameAndADefaultOfItsOwnType) {
    std::set<std::string_view> names;
    for (const RecordKey& key : record::kKeys) {
        EXPECT_TRUE(names.insert(key.name).second) << key.name << " is in the table twice";
        switch (key.type) {
        case RecordType::Int:
            EXPECT_TRUE(key.textDefault.empty()) << key.name;
            EXPECT_EQ(key.floatDefault, 0.0f) << key.name;
            break;
        case RecordType::Float:
            EXPECT_TRUE(key.textDefault.empty()) << key.name;
            EXPECT_EQ(key.intDefault, 0) << key.name;
            break;
        case RecordType::Text:
            // A list of changes is empty when nothing was changed; every other text has a value.
            EXPECT_EQ(key.textDefault.empty(), key.id == RecordKeyId::ControlBindings) << key.name;
            EXPECT_EQ(key.intDefault, 0) << key.name;
            break;
        }
    }
}

// Every place in the game that reads or writes the preference store with a key written out in the
// code, outside the record's own folder: each such place would bypass the table's defaults.
TEST(RecordKeysTest, GameCodeReachesTheStoreOnlyThroughTheRecordAccessors) {
    const char* root = std::getenv("S30_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "S30_SOURCE_DIR names the source tree";
    // A call on the store (named prefs, store or preferences, or fetched as the engine's service) whose
    // key is a literal; other classes with GetFloat/SetFloat (animators) are not the store.
    const std::regex direct(
        R"((\b(prefs?|store|preferences)\w*|PreferenceStore>\(\))\s*(\.|->)\s*(Get|Set)(Int|Float|String)\s*\(\s*")",
        std::regex::icase);
    std::vector<std::string> offenders;
    for (const char* folder : {"mission", "frontend", "player", "monetisation", "scenes", "app"}) {
        const fs::path dir = fs::path(root) / "src" / folder;
        if (!fs::exists(dir)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") {
                continue;
            }
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (std::regex_search(line, direct)) {
                    offenders.push_back(entry.path().string() + ":" + std::to_string(number));
                }
            }
        }
    }
    std::string list;
    for (const auto& where : offenders) {
        list += "\n  " + where;
    }
    EXPECT_TRUE(offenders.empty()) << "direct store access with a literal key:" << list;
}

} // namespace
} // namespace s30
