/*
 * Checks that level text and level files become LevelData, or an error that names the source and
 * the place at fault. Most tests start from a small valid level built as JSON, change it, dump it
 * to text and hand it to ParseLevel, so the whole path from text to values is exercised. A table
 * of single defects pins the validation messages, and further tests feed in malformed, deeply
 * nested and randomly damaged text. LoadLevel is tested with real paths, including ones that are
 * missing or not regular files. Results must be checked with Ok() before Value() or Error() is
 * read.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/level/LevelLoader.h"

namespace s30 {
namespace {

using Json = nlohmann::json;

// As many missions as the game plays, so the fixture looks like the real level.
constexpr int kFixtureMissions = 30;

// A small level: one floor, no props, one spawn and one one-enemy group per mission.
Json MinimalLevel() {
    // In nlohmann's brace syntax a list made up only of pairs that start with a string becomes an
    // object, and other lists become arrays. Json::array is spelled out where a list is empty or
    // holds a single object, so that its type does not hang on that guess. The key "cover" and the
    // optional enemy keys are left out on purpose, so that their defaults can be tested.
    Json level = {{"format", "strike30-level"},
                  {"version", 1},
                  {"name", "Test level"},
                  {"sun",
                   {{"direction", {0.0, -1.0, 0.0}},
                    {"colour", {1, 1, 1}},
                    {"intensity", 1},
                    {"ambient", {0.2, 0.2, 0.2}}}},
                  {"fog", {{"colour", {0.5, 0.5, 0.5}}, {"start", 10}, {"end", 100}}},
                  {"geometry", Json::array({{{"name", "Floor"},
                                             {"shape", "box"},
                                             {"position", {0, -0.5, 0}},
                                             {"size", {20, 1, 20}},
                                             {"yaw", 0},
                                             {"surface", "Concrete"},
                                             {"tint", {1, 1, 1}}}})},
                  {"props", Json::array()},
                  {"ladders", Json::array()},
                  {"lights", Json::array()},
                  {"spawns", Json::array()},
                  {"groups", Json::array()}};
    // Names count from 1 while array indices count from 0, so Spawn1 sits at index 0. The loader
    // checks this order and wants as many groups as spawns, so both lists grow together. Two
    // waypoints are the fewest an enemy may have.
    for (int i = 1; i <= kFixtureMissions; ++i) {
        level["spawns"].push_back(
            {{"name", "Spawn" + std::to_string(i)}, {"position", {0, 0, 0}}, {"euler", {0, 90, 0}}});
        level["groups"].push_back(
            {{"name", "Group" + std::to_string(i)},
             {"enemies", Json::array({{{"name", "Enemy1"}, {"waypoints", {{1, 0, 1}, {2, 0, 2}}}}})}});
    }
    return level;
}

TEST(LevelLoader, AcceptsAMinimalLevelAndReadsItsValues) {
    const auto result = ParseLevel(MinimalLevel().dump(), "test.json");
    ASSERT_TRUE(result.Ok()) << result.Error();
    const LevelData& level = result.Value();
    ASSERT_EQ(level.geometry.size(), 1u);
    EXPECT_EQ(level.geometry[0].size, glm::vec3(20, 1, 20));
    // The last entry, index 29, is read to show that all 30 spawns arrived in order.
    EXPECT_EQ(level.spawns[29].name, "Spawn30");
    EXPECT_EQ(level.spawns[0].eulerAngles, glm::vec3(0, 90, 0));
    EXPECT_EQ(level.groups[4].enemies[0].waypoints[1], glm::vec3(2, 0, 2));
    // The fixture gives no "uniform" key, and -1 is the value that stands for no choice.
    EXPECT_EQ(level.groups[4].enemies[0].uniformHint, -1);
    // Without a list an enemy may do everything; without cover points the level has none.
    EXPECT_EQ(level.groups[4].enemies[0].behaviours, kEveryEnemyBehaviour);
    EXPECT_TRUE(level.cover.empty());
}

TEST(LevelLoader, ReadsEachEnemysBehavioursAndTheCoverPoints) {
    Json level = MinimalLevel();
    // A list replaces the default of every behaviour instead of adding to it, which is why Flank
    // must be absent below.
    level["groups"][0]["enemies"][0]["behaviours"] = {"patrol", "take_cover", "throw_grenade"};
    level["cover"] = {{{"position", {3, 0, 4}}, {"yaw", 90}}};
    const auto result = ParseLevel(level.dump(), "test.json");
    ASSERT_TRUE(result.Ok()) << result.Error();
    const EnemyBehaviours b = result.Value().groups[0].enemies[0].behaviours;
    EXPECT_TRUE(Has(b, EnemyBehaviour::Patrol));
    EXPECT_TRUE(Has(b, EnemyBehaviour::TakeCover));
    EXPECT_TRUE(Has(b, EnemyBehaviour::ThrowGrenade));
    EXPECT_FALSE(Has(b, EnemyBehaviour::Flank));
    ASSERT_EQ(result.Value().cover.size(), 1u);
    EXPECT_EQ(result.Value().cover[0].position, glm::vec3(3, 0, 4));
    // Yaw turns +z toward +x, so 90 degrees points along +x: sin 90 = 1. The tolerance absorbs the
    // rounding of the conversion to radians.
    EXPECT_NEAR(result.Value().cover[0].Toward().x, 1.0f, 1e-5f);
}

// A ladder 3 m tall with `key` set to `value`.
Json ALadder(const char* key, Json value) {
    Json ladder = {{"name", "L"}, {"bottom", {0, 0, 0}}, {"top", {0, 3, 0}}, {"yaw", 0}, {"width", 0.6}};
    // Overwrites one field of a valid ladder, so a case that uses it has a single defect and the
    // message can only be about that field.
    ladder[key] = std::move(value);
    return ladder;
}

// One defect and the message it must cause. breakIt is a plain function pointer, so the lambdas in
// the table cannot capture anything; they get the level as their argument and change it in place.
struct BrokenLevelCase {
    const char* what;
    void (*breakIt)(Json&);
    const char* expectedInMessage;
};

class LevelLoaderRejects : public testing::TestWithParam<BrokenLevelCase> {};

TEST_P(LevelLoaderRejects, ABrokenLevelWithAMessageThatSaysWhereAndWhat) {
    Json level = MinimalLevel();
    // Each case breaks its own fresh copy of the level, so cases cannot affect each other or
    // depend on their order.
    GetParam().breakIt(level);
    const auto result = ParseLevel(level.dump(), "broken.json");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("broken.json: "), std::string::npos) << result.Error();
    // Only a part of the message is looked for, so the table can hold the path and the reason
    // without the file name. The path is in JSON pointer style with indices from 0:
    // "/geometry/0/size/1" is the y size of the first solid.
    EXPECT_NE(result.Error().find(GetParam().expectedInMessage), std::string::npos) << result.Error();
}

// Every entry should break one rule only. With two defects the message would depend on the order
// in which the loader checks, and the case could pass or fail for the wrong reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelLoaderRejects,
    testing::Values(
        BrokenLevelCase{"missing geometry", [](Json& l) { l.erase("geometry"); }, "/geometry: missing key"},
        BrokenLevelCase{"missing size", [](Json& l) { l["geometry"][0].erase("size"); },
                        "/geometry/0/size: missing key"},
        BrokenLevelCase{"size as text", [](Json& l) { l["geometry"][0]["size"][1] = "tall"; },
                        "/geometry/0/size/1: expected a number, got string"},
        BrokenLevelCase{"negative size", [](Json& l) { l["geometry"][0]["size"][2] = -3; },
                        "/geometry/0/size/2: expected a number above 0"},
        BrokenLevelCase{"two-component position",
                        [](Json& l) {
                            // Two numbers make an array of length 2, not an object, because the
                            // first entry is not a string. The error therefore concerns the
                            // length, not the type.
                            l["geometry"][0]["position"] = {1, 2};
                        },
                        "/geometry/0/position: expected 3 entries, got 2"},
        BrokenLevelCase{"unknown surface", [](Json& l) { l["geometry"][0]["surface"] = "Marble"; },
                        "/geometry/0/surface: unknown surface \"Marble\""},
        BrokenLevelCase{"unknown finish", [](Json& l) { l["geometry"][0]["finish"] = "Marble"; },
                        "/geometry/0/finish: unknown finish string \"Marble\""},
        BrokenLevelCase{"finish as a number", [](Json& l) { l["geometry"][0]["finish"] = 2; },
                        "/geometry/0/finish: unknown finish number 2"},
        BrokenLevelCase{"unknown shape", [](Json& l) { l["geometry"][0]["shape"] = "sphere"; },
                        "/geometry/0/shape: unknown shape"},
        BrokenLevelCase{"oval cylinder",
                        [](Json& l) {
                            l["geometry"][0]["shape"] = "cylinder";
                            // A cylinder needs equal x and z sizes; 2 and 3 would make it oval.
                            l["geometry"][0]["size"] = {2, 1, 3};
                        },
                        "/geometry/0/size: a cylinder's size"},
        BrokenLevelCase{"tint above one", [](Json& l) { l["geometry"][0]["tint"][0] = 2; },
                        "/geometry/0/tint/0: expected a number from 0 to 1"},
        BrokenLevelCase{"29 spawns", [](Json& l) { l["spawns"].erase(l["spawns"].end() - 1); },
                        "/groups: expected 29 entries, got 30"},
        BrokenLevelCase{"no spawns",
                        [](Json& l) {
                            l["spawns"] = Json::array();
                            // The groups are emptied as well, so that the two counts still agree
                            // and the failing rule is the minimum number of spawns.
                            l["groups"] = Json::array();
                        },
                        "/spawns: expected 1 to 1000 entries, got 0"},
        BrokenLevelCase{"31 groups", [](Json& l) { l["groups"].push_back(l["groups"][0]); },
                        "/groups: expected 30 entries, got 31"},
        BrokenLevelCase{"spawns out of order", [](Json& l) { l["spawns"][3]["name"] = "Spawn5"; },
                        "/spawns/3/name: expected \"Spawn4\""},
        BrokenLevelCase{"one waypoint",
                        [](Json& l) {
                            // The outer braces make a list holding one point, which is below the
                            // minimum of 2.
                            l["groups"][2]["enemies"][0]["waypoints"] = {{0, 0, 0}};
                        },
                        "/groups/2/enemies/0/waypoints: expected 2 to 64 entries, got 1"},
        BrokenLevelCase{"uniform out of range", [](Json& l) { l["groups"][0]["enemies"][0]["uniform"] = 5; },
                        "/groups/0/enemies/0/uniform: expected a uniform index from -1 to 4"},
        BrokenLevelCase{"unknown behaviour",
                        [](Json& l) {
                            l["groups"][1]["enemies"][0]["behaviours"] = {"patrol", "dance"};
                        },
                        "/groups/1/enemies/0/behaviours/1: unknown behaviour \"dance\""},
        BrokenLevelCase{"behaviour twice",
                        [](Json& l) {
                            // Both names are valid, so the repetition is the defect, and the error
                            // points at the second entry, index 1.
                            l["groups"][1]["enemies"][0]["behaviours"] = {"flank", "flank"};
                        },
                        "/groups/1/enemies/0/behaviours/1: behaviour \"flank\" listed twice"},
        BrokenLevelCase{"behaviour as number",
                        [](Json& l) { l["groups"][1]["enemies"][0]["behaviours"] = {3}; },
                        "/groups/1/enemies/0/behaviours/0: expected a behaviour name"},
        BrokenLevelCase{"cover point without a yaw",
                        [](Json& l) {
                            l["cover"] = {{{"position", {1, 0, 1}}}};
                        },
                        "/cover/0/yaw: missing key"},
        BrokenLevelCase{"cover yaw out of range",
                        [](Json& l) {
                            // The position is valid and 720 is a whole number of turns, yet it is
                            // refused: the range is checked and the angle is not wrapped.
                            l["cover"] = {{{"position", {1, 0, 1}}, {"yaw", 720}}};
                        },
                        "/cover/0/yaw: expected a number from -360 to 360"},
        BrokenLevelCase{"ladder top below its bottom",
                        [](Json& l) {
                            // The ladder's bottom stays at y = 0, so a top at y = -1 lies under
                            // it.
                            l["ladders"].push_back(ALadder("top", {0, -1, 0}));
                        },
                        "/ladders/0/top: a ladder's top must be above its bottom"},
        BrokenLevelCase{"ladder without width", [](Json& l) { l["ladders"].push_back(ALadder("width", 0)); },
                        "/ladders/0/width: expected a number above 0, got 0"},
        BrokenLevelCase{"ladder yaw out of range",
                        [](Json& l) { l["ladders"].push_back(ALadder("yaw", 720)); },
                        "/ladders/0/yaw: expected a number from -360 to 360"},
        BrokenLevelCase{"groups not an array",
                        [](Json& l) {
                            // A single pair with a string first turns into the object {"a": 1},
                            // which is just what this case needs.
                            l["groups"] = {{"a", 1}};
                        },
                        "/groups: expected an array, got an object"},
        BrokenLevelCase{"flicker as number",
                        [](Json& l) {
                            // The fixture has no lights, so the case adds one at index 0. Its
                            // other fields are valid, leaving the number given for flicker as the
                            // defect; 1 is not accepted as true.
                            l["lights"].push_back({{"name", "L"},
                                                   {"position", {0, 3, 0}},
                                                   {"colour", {1, 1, 1}},
                                                   {"intensity", 1},
                                                   {"range", 5},
                                                   {"flicker", 1}});
                        },
                        "/lights/0/flicker: expected true or false"},
        BrokenLevelCase{"fog ending before it starts", [](Json& l) { l["fog"]["end"] = 5; },
                        "/fog/end: fog end must lie beyond fog start"},
        BrokenLevelCase{"sun shining up",
                        [](Json& l) {
                            // Positive y is up, so this direction sends the light upward; the
                            // fixture's sun uses y = -1.
                            l["sun"]["direction"] = {0, 1, 0};
                        },
                        "/sun/direction: the sun must shine downward"},
        BrokenLevelCase{"newer version", [](Json& l) { l["version"] = 2; }, "/version: unsupported version"},
        BrokenLevelCase{"huge coordinate", [](Json& l) { l["spawns"][0]["position"][0] = 1e30; },
                        "/spawns/0/position/0: number out of range"},
        BrokenLevelCase{"prop without tag",
                        [](Json& l) {
                            // A copy of a geometry entry has the fields a prop shares with it but
                            // no tag, so the tag is the one thing missing.
                            Json prop = l["geometry"][0];
                            l["props"].push_back(prop);
                        },
                        "/props/0/tag: missing key"}),
    [](const testing::TestParamInfo<BrokenLevelCase>& testInfo) {
        // GoogleTest accepts only letters, digits and underscores in these names and requires them
        // to be unique. "29 spawns" becomes "29_spawns". Two descriptions that differ only in
        // punctuation or spaces would collide, so keep the wording of new cases distinct.
        std::string name = testInfo.param.what;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(LevelLoader, ReportsTextThatIsNotJsonWithItsPosition) {
    const auto result = ParseLevel("{\n  \"format\": \"strike30-level\",\n  \"version\": \n}", "bad.json");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("bad.json: not valid JSON: parse error at line 4"), std::string::npos)
        << result.Error();
}

// Every error of the JSON library is an error result naming the file, never an escaping exception.
TEST(LevelLoader, ReportsEveryJsonLibraryErrorWithTheFile) {
    // A double ends near 1.8e308, so 6e400 does not fit. The library reports that with a different
    // exception type from its syntax errors, so catching parse errors alone would let it escape.
    // The last text holds half of a surrogate pair, which is not a valid character on its own.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"{\"format\": \"strike30-level\", \"start\": 6e400}", "number overflow"},
        {"{\"start\": -1e99999}", "number overflow"},
        {"[1, 2", "parse error"},
        {"{\"a\": \"\\ud800\"}", "parse error"},
    };
    for (const auto& c : cases) {
        const auto result = ParseLevel(c.text, "odd.json");
        ASSERT_FALSE(result.Ok()) << c.text;
        EXPECT_NE(result.Error().find(std::string("odd.json: not valid JSON: ") + c.error), std::string::npos)
            << result.Error();
    }
}

// The input that once took the loader down, kept in the fuzz corpus.
TEST(LevelLoader, ReportsTheFuzzCrashInputAsAnError) {
    const std::string path = std::string(S30_LEVEL_FUZZ_CORPUS) + "/number-overflow.json";
    const auto result = LoadLevel(path);
    ASSERT_FALSE(result.Ok());
    // The whole message is compared here, not a part of it, so a change of wording in the loader
    // or the JSON library shows up in this test.
    EXPECT_EQ(result.Error(), path + ": not valid JSON: number overflow parsing '6e400'");
}

// These texts are valid JSON, so parsing succeeds and the check of the root has to refuse them.
// The path "/" stands for the document itself.
TEST(LevelLoader, ReportsTopLevelValuesThatAreNotObjects) {
    for (const char* text : {"[]", "42", "\"level\"", "null"}) {
        const auto result = ParseLevel(text, "odd.json");
        ASSERT_FALSE(result.Ok()) << text;
        EXPECT_NE(result.Error().find("odd.json: /: expected an object"), std::string::npos)
            << result.Error();
    }
}

TEST(LevelLoader, SurvivesDeeplyNestedInput) {
    // Code that recursed once per bracket could run out of stack at 100000 levels. The brackets
    // are balanced, so the text is well formed, and the test asks only for an error, whatever its
    // wording.
    const std::string deep = "{\"format\": \"strike30-level\", \"version\": 1, \"name\": \"x\", \"sun\": " +
                             std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_FALSE(ParseLevel(deep, "deep.json").Ok());
}

TEST(LevelLoader, DamagedLevelTextGivesAResultNeverACrash) {
    const std::string good = MinimalLevel().dump();
    // A fixed seed repeats the same damage on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(11);
    // The distribution includes both of its bounds, hence the - 1 to stay inside the text.
    std::uniform_int_distribution<std::size_t> at(0, good.size() - 1);
    const std::string noise = "{}[],:\"0123456789-.eE tfn\\";
    std::uniform_int_distribution<std::size_t> pick(0, noise.size() - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string text = good;
        // Replaces one to four characters: round 0 changes one, round 3 changes four, round 4
        // starts again at one. Characters are overwritten, never inserted, so the length stays the
        // same and the positions drawn stay valid.
        for (int k = 0; k <= round % 4; ++k) {
            text[at(random)] = noise[pick(random)];
        }
        const auto result = ParseLevel(text, "damaged.json");
        // Success is allowed, since damage may only change a digit or a letter in a name. If
        // loading fails, the message must begin with the file name; rfind with position 0 tests
        // just the start of the string.
        if (!result.Ok()) {
            EXPECT_EQ(result.Error().rfind("damaged.json: ", 0), 0u) << result.Error();
        }
    }
}

TEST(LevelLoader, ReportsAMissingFileOrADirectoryByName) {
    const auto missing = LoadLevel("/nonexistent/levels/nothing.json");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error(), "/nonexistent/levels/nothing.json: no such level file");
    // Files that are not regular are refused before they are read: a FIFO would block, /dev/zero never ends.
    const std::filesystem::path fifo =
        std::filesystem::temp_directory_path() / ("level-fifo-" + std::to_string(::getpid()));
    // mkfifo fails if the path already exists, so the process id in the name keeps test runs going
    // on at the same time apart.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One directory, one character device and one FIFO, each a different kind of path that exists
    // but is not a regular file.
    for (const std::filesystem::path& odd :
         {std::filesystem::temp_directory_path(), std::filesystem::path("/dev/zero"), fifo}) {
        const auto result = LoadLevel(odd);
        ASSERT_FALSE(result.Ok()) << odd;
        EXPECT_EQ(result.Error().rfind(odd.string() + ": ", 0), 0u) << result.Error();
        // The exact wording may differ by kind of file, so only the words they share are required.
        EXPECT_NE(result.Error().find("not a"), std::string::npos) << result.Error();
    }
    // A FIFO stays in the file system after the process ends, so it has to be removed by hand.
    std::filesystem::remove(fifo);
}

TEST(LevelLoader, LoadsTheMissionLevel) {
    const auto result = LoadLevel(S30_LEVEL_JSON_PATH);
    ASSERT_TRUE(result.Ok()) << result.Error();
    // A loose lower bound: it catches a level that loads nearly empty, yet lets the level be
    // edited without touching this test.
    EXPECT_GT(result.Value().geometry.size(), 100u);
    EXPECT_FALSE(result.Value().props.empty());
    EXPECT_FALSE(result.Value().lights.empty());
    EXPECT_FALSE(result.Value().ladders.empty());
}

} // namespace
} // namespace s30
