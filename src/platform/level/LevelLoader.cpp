/*
 * Reads a level file's JSON into a LevelData, or returns a message that says where it went wrong.
 * LoadLevel reads the file within a size limit, and ParseLevel parses the text and calls
 * ReadLevel, which walks the root and hands its parts to the other readers. These rest on small
 * checked getters that take a value together with its JSON pointer, the path shown in errors. A
 * failed check throws through Fail and ParseLevel turns that into a failed result, so a caller
 * gets a whole level or none.
 */
#include "platform/level/LevelLoader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/os/BoundedFile.h"

namespace s30 {

namespace {

using Json = nlohmann::json;

// Limits keep a hostile file from asking for absurd amounts of memory or work (the mission level
// is under 200 KB).
constexpr std::size_t kMaxLevelBytes = 64u << 20;
// Geometry and props are counted separately against this limit, so a level may hold this many of
// both.
constexpr std::size_t kMaxSolids = 50000;
constexpr std::size_t kMaxLights = 4096;
constexpr std::size_t kMaxLadders = 1024;
constexpr std::size_t kMaxCoverPoints = 16384;
constexpr std::size_t kMaxEnemiesPerGroup = 64;
constexpr std::size_t kMaxMissions = 1000;
constexpr std::size_t kMinWaypoints = 2;
constexpr std::size_t kMaxWaypoints = 64;
// Applies to whatever is read through Number, so sizes, angles and fog distances are bound by it
// as well as positions.
constexpr float kMaxCoordinate = 100000.0f;
// Valid uniform indices are 0 to 4; -1 is accepted besides, for no hint.
constexpr int kUniformCount = 5;

// Not derived from std::exception, so ParseLevel needs a catch of its own for it.
struct FormatError {
    std::string pointer;
    std::string problem;
};

// Since this does not return, the code after a failed check can rely on what was checked. The
// root's empty pointer is shown as "/".
[[noreturn]] void Fail(const std::string& pointer, const std::string& problem) {
    throw FormatError{pointer.empty() ? "/" : pointer, problem};
}

// Containers are described by type only: dumping them would recurse as deep as the input nests.
std::string Describe(const Json& value) {
    if (value.is_structured()) {
        return value.is_array() ? "an array" : "an object";
    }
    std::string text = value.dump();
    // Long values are cut to 37 characters and three dots, 40 in all, to keep messages short.
    if (text.size() > 40) {
        text = text.substr(0, 37) + "...";
    }
    return std::string(value.type_name()) + " " + text;
}

// Appends a key with JSON Pointer's escapes, "~0" for a tilde and "~1" for a slash: "a/b" under
// "/props/3" gives "/props/3/a~1b". Going character by character keeps the inserted tildes from
// being escaped again.
std::string Child(const std::string& pointer, std::string_view key) {
    std::string escaped;
    for (const char c : key) {
        escaped += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    }
    return pointer + "/" + escaped;
}

// Indices count from 0, while the names in the file count from 1: Spawn3 is at "/spawns/2".
std::string Child(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

// The reference points into the parsed document and is valid as long as that is. A wrong type is
// reported at the object itself, a missing key at the path the key would have had.
const Json& Member(const Json& object, const std::string& pointer, const char* key) {
    if (!object.is_object()) {
        Fail(pointer, "expected an object, got " + Describe(object));
    }
    const auto found = object.find(key);
    if (found == object.end()) {
        Fail(Child(pointer, key), "missing key");
    }
    return *found;
}

// Null means the key is absent. A key present with a JSON null counts as found, and the callers'
// type checks then refuse it. Callers have already read a required member or checked the type, so
// the value is known to be an object.
const Json* OptionalMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

float Number(const Json& value, const std::string& pointer) {
    if (!value.is_number()) {
        Fail(pointer, "expected a number, got " + Describe(value));
    }
    const double number = value.get<double>();
    // The test is made on the double, before narrowing, so 1e300 is refused rather than becoming
    // an infinite float.
    if (!std::isfinite(number) || std::fabs(number) > kMaxCoordinate) {
        Fail(pointer, "number out of range: " + value.dump());
    }
    return static_cast<float>(number);
}

// Both ends of the range are allowed, and the comparison uses the value after narrowing to float.
float NumberIn(const Json& value, const std::string& pointer, float low, float high) {
    const float number = Number(value, pointer);
    if (number < low || number > high) {
        std::ostringstream problem;
        problem << "expected a number from " << low << " to " << high << ", got " << value.dump();
        Fail(pointer, problem.str());
    }
    return number;
}

float Positive(const Json& value, const std::string& pointer) {
    const float number = Number(value, pointer);
    // Zero is refused too, and so is a number like 1e-60, which is above zero as a double but
    // becomes 0 as a float.
    if (!(number > 0.0f)) {
        Fail(pointer, "expected a number above 0, got " + value.dump());
    }
    return number;
}

float NumberAt(const Json& object, const std::string& pointer, const char* key) {
    return Number(Member(object, pointer, key), Child(pointer, key));
}

// Returns the value it was given once type and count are right, so a caller may index up to
// minCount without further checks. Equal limits shorten the message to "expected 3 entries, got
// 2".
const Json& ArrayOf(const Json& value, const std::string& pointer, std::size_t minCount,
                    std::size_t maxCount) {
    if (!value.is_array()) {
        Fail(pointer, "expected an array, got " + Describe(value));
    }
    if (value.size() < minCount || value.size() > maxCount) {
        Fail(pointer,
             "expected " +
                 (minCount == maxCount ? std::to_string(minCount)
                                       : std::to_string(minCount) + " to " + std::to_string(maxCount)) +
                 " entries, got " + std::to_string(value.size()));
    }
    return value;
}

glm::vec3 Vec3(const Json& value, const std::string& pointer) {
    ArrayOf(value, pointer, 3, 3);
    return {Number(value[0], Child(pointer, 0)), Number(value[1], Child(pointer, 1)),
            Number(value[2], Child(pointer, 2))};
}

glm::vec3 Vec3At(const Json& object, const std::string& pointer, const char* key) {
    return Vec3(Member(object, pointer, key), Child(pointer, key));
}

// Components run from 0 to 1, not 0 to 255. An error names the single component, such as
// "/sun/colour/1" for the green one.
glm::vec3 ColourAt(const Json& object, const std::string& pointer, const char* key) {
    const std::string at = Child(pointer, key);
    const Json& value = ArrayOf(Member(object, pointer, key), at, 3, 3);
    return {NumberIn(value[0], Child(at, 0), 0.0f, 1.0f), NumberIn(value[1], Child(at, 1), 0.0f, 1.0f),
            NumberIn(value[2], Child(at, 2), 0.0f, 1.0f)};
}

std::string StringAt(const Json& object, const std::string& pointer, const char* key) {
    const Json& value = Member(object, pointer, key);
    if (!value.is_string()) {
        Fail(Child(pointer, key), "expected a string, got " + Describe(value));
    }
    return value.get<std::string>();
}

// Reads the required "name" of an object; an empty string is refused just as a missing key is.
std::string NameAt(const Json& object, const std::string& pointer) {
    std::string name = StringAt(object, pointer, "name");
    if (name.empty()) {
        Fail(Child(pointer, "name"), "name is empty");
    }
    return name;
}

bool BoolAt(const Json& object, const std::string& pointer, const char* key) {
    const Json& value = Member(object, pointer, key);
    if (!value.is_boolean()) {
        Fail(Child(pointer, key), "expected true or false, got " + Describe(value));
    }
    return value.get<bool>();
}

// Used where a name must agree with its place in the list, so an entry that was moved, left out or
// repeated is caught by its number.
void ExpectName(const std::string& name, const std::string& expected, const std::string& pointer) {
    if (name != expected) {
        Fail(Child(pointer, "name"), "expected \"" + expected + "\", got \"" + name + "\"");
    }
}

// Reads a geometry piece or the solid part of a prop. All keys but "finish" are required, and the
// first one that fails ends the whole load.
Solid ReadSolid(const Json& object, const std::string& pointer) {
    Solid solid;
    solid.name = NameAt(object, pointer);
    const std::string shape = StringAt(object, pointer, "shape");
    if (shape == "box") {
        solid.shape = SolidShape::Box;
    } else if (shape == "ramp") {
        solid.shape = SolidShape::Ramp;
    } else if (shape == "cylinder") {
        solid.shape = SolidShape::Cylinder;
    } else {
        Fail(Child(pointer, "shape"), "unknown shape \"" + shape + "\" (box, ramp or cylinder)");
    }
    solid.position = Vec3At(object, pointer, "position");
    const std::string sizeAt = Child(pointer, "size");
    const Json& size = ArrayOf(Member(object, pointer, "size"), sizeAt, 3, 3);
    solid.size = {Positive(size[0], Child(sizeAt, 0)), Positive(size[1], Child(sizeAt, 1)),
                  Positive(size[2], Child(sizeAt, 2))};
    // A difference up to a thousandth passes as rounding: 1.2 and 1.2005 are accepted, 1.2 and 1.3
    // are not.
    if (solid.shape == SolidShape::Cylinder && std::fabs(solid.size.x - solid.size.z) > 1e-3f) {
        Fail(sizeAt, "a cylinder's size x and z are its diameter and must be equal");
    }
    solid.yaw = NumberAt(object, pointer, "yaw");
    const std::string surface = StringAt(object, pointer, "surface");
    const auto parsed = ParseSurface(surface);
    if (!parsed) {
        Fail(Child(pointer, "surface"),
             "unknown surface \"" + surface + "\" (Concrete, Brick, Sand, Metal, Wood or Camo)");
    }
    solid.surface = *parsed;
    // Without the key the solid keeps its default finish.
    if (const Json* finish = OptionalMember(object, "finish")) {
        // A value that is no string is treated like an unknown word, so one message serves both;
        // Describe can print either.
        const auto named = finish->is_string() ? ParseFinish(finish->get<std::string>()) : std::nullopt;
        if (!named) {
            Fail(Child(pointer, "finish"),
                 "unknown finish " + Describe(*finish) + " (Bare, Plaster, Blockwork or Corrugated)");
        }
        solid.finish = *named;
    }
    solid.tint = ColourAt(object, pointer, "tint");
    return solid;
}

// Sun and fog are both required. Each occurs once, directly under the root, so their paths are
// fixed.
Atmosphere ReadAtmosphere(const Json& root) {
    Atmosphere atmosphere;
    const std::string sunAt = "/sun";
    const Json& sun = Member(root, "", "sun");
    const glm::vec3 direction = Vec3At(sun, sunAt, "direction");
    // A level or rising sun fails the first test. The length test catches a vector such as (0,
    // -0.0005, 0), which points down but is too short to normalize reliably.
    if (direction.y >= 0.0f || glm::length(direction) < 1e-3f) {
        Fail(Child(sunAt, "direction"), "the sun must shine downward (negative y)");
    }
    // The file need not give a unit vector: (0, -2, 0) is stored as (0, -1, 0).
    atmosphere.sunDirection = glm::normalize(direction);
    atmosphere.sunColour = ColourAt(sun, sunAt, "colour");
    atmosphere.sunIntensity =
        NumberIn(Member(sun, sunAt, "intensity"), Child(sunAt, "intensity"), 0.0f, 10.0f);
    atmosphere.ambientColour = ColourAt(sun, sunAt, "ambient");

    const std::string fogAt = "/fog";
    const Json& fog = Member(root, "", "fog");
    atmosphere.fogColour = ColourAt(fog, fogAt, "colour");
    atmosphere.fogStart = NumberIn(Member(fog, fogAt, "start"), Child(fogAt, "start"), 0.0f, kMaxCoordinate);
    atmosphere.fogEnd = NumberIn(Member(fog, fogAt, "end"), Child(fogAt, "end"), 0.0f, kMaxCoordinate);
    // Equal distances are refused as well, so the span between start and end stays above zero.
    if (atmosphere.fogEnd <= atmosphere.fogStart) {
        Fail(Child(fogAt, "end"), "fog end must lie beyond fog start");
    }
    return atmosphere;
}

// An empty list is valid and gives an enemy with no behaviours, unlike a missing key, which leaves
// the default of all of them.
EnemyBehaviours ReadBehaviours(const Json& list, const std::string& pointer) {
    ArrayOf(list, pointer, 0, kEveryEnemyBehaviour);
    EnemyBehaviours set = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = Child(pointer, i);
        if (!list[i].is_string()) {
            Fail(at, "expected a behaviour name, got " + Describe(list[i]));
        }
        const std::string name = list[i].get<std::string>();
        const std::optional<EnemyBehaviour> behaviour = EnemyBehaviourNamed(name);
        if (!behaviour) {
            Fail(at, "unknown behaviour \"" + name + "\" (known: " + EnemyBehaviourNames() + ")");
        }
        // With repeats and unknown words both refused, an accepted list has at most one entry per
        // known behaviour.
        if (Has(set, *behaviour)) {
            Fail(at, "behaviour \"" + name + "\" listed twice");
        }
        // Bits add up to the set: "patrol" and "flank" give 1 + 32 = 33.
        set |= static_cast<EnemyBehaviours>(*behaviour);
    }
    return set;
}

// The index is the enemy's place in its group, from 0, so the first must be named Enemy1.
EnemySpawn ReadEnemy(const Json& object, const std::string& pointer, std::size_t index) {
    EnemySpawn enemy;
    enemy.name = NameAt(object, pointer);
    ExpectName(enemy.name, "Enemy" + std::to_string(index + 1), pointer);
    const std::string routeAt = Child(pointer, "waypoints");
    const Json& route = ArrayOf(Member(object, pointer, "waypoints"), routeAt, kMinWaypoints, kMaxWaypoints);
    for (std::size_t i = 0; i < route.size(); ++i) {
        enemy.waypoints.push_back(Vec3(route[i], Child(routeAt, i)));
    }
    if (const Json* uniform = OptionalMember(object, "uniform")) {
        const std::string at = Child(pointer, "uniform");
        // The number must be written as an integer: 2 passes, 2.0 does not.
        if (!uniform->is_number_integer()) {
            Fail(at, "expected a whole number, got " + Describe(*uniform));
        }
        // Read wide and narrowed only after the range test, so 4294967296 is refused instead of
        // turning into 0.
        const auto hint = uniform->get<long long>();
        if (hint < -1 || hint >= kUniformCount) {
            Fail(at, "expected a uniform index from -1 to " + std::to_string(kUniformCount - 1) + ", got " +
                         std::to_string(hint));
        }
        enemy.uniformHint = static_cast<int>(hint);
    }
    if (const Json* behaviours = OptionalMember(object, "behaviours")) {
        enemy.behaviours = ReadBehaviours(*behaviours, Child(pointer, "behaviours"));
    }
    return enemy;
}

// Format and version are checked before the content, so a file of another kind is reported as that
// and not by the first key that differs. Reading stops at the first problem, which makes the order
// below the order in which errors show.
LevelData ReadLevel(const Json& root) {
    if (!root.is_object()) {
        Fail("", "expected an object, got " + Describe(root));
    }
    if (StringAt(root, "", "format") != "strike30-level") {
        Fail("/format", "expected \"strike30-level\"");
    }
    const Json& version = Member(root, "", "version");
    if (!version.is_number_integer() || version.get<long long>() != kLevelFormatVersion) {
        Fail("/version", "unsupported version " + Describe(version) + " (this build reads version " +
                             std::to_string(kLevelFormatVersion) + ")");
    }

    LevelData level;
    level.name = NameAt(root, "");
    level.atmosphere = ReadAtmosphere(root);

    // At least one solid is required, while props, ladders and lights may be empty lists, though
    // their keys must be present.
    const Json& geometry = ArrayOf(Member(root, "", "geometry"), "/geometry", 1, kMaxSolids);
    for (std::size_t i = 0; i < geometry.size(); ++i) {
        level.geometry.push_back(ReadSolid(geometry[i], Child("/geometry", i)));
    }

    const Json& props = ArrayOf(Member(root, "", "props"), "/props", 0, kMaxSolids);
    for (std::size_t i = 0; i < props.size(); ++i) {
        const std::string at = Child("/props", i);
        LevelProp prop;
        prop.solid = ReadSolid(props[i], at);
        prop.tag = StringAt(props[i], at, "tag");
        // An empty tag is refused after the solid has been read, so errors in the solid show
        // first.
        if (prop.tag.empty()) {
            Fail(Child(at, "tag"), "tag is empty");
        }
        level.props.push_back(std::move(prop));
    }

    const Json& ladders = ArrayOf(Member(root, "", "ladders"), "/ladders", 0, kMaxLadders);
    for (std::size_t i = 0; i < ladders.size(); ++i) {
        const std::string at = Child("/ladders", i);
        Ladder ladder;
        ladder.name = NameAt(ladders[i], at);
        ladder.bottom = Vec3At(ladders[i], at, "bottom");
        ladder.top = Vec3At(ladders[i], at, "top");
        // Equal heights are refused too, so an accepted ladder has some height to climb.
        if (ladder.top.y <= ladder.bottom.y) {
            Fail(Child(at, "top"), "a ladder's top must be above its bottom");
        }
        // Limited to one full turn either way, unlike a solid's yaw, which is bound only by the
        // general number limit.
        ladder.yaw = NumberIn(Member(ladders[i], at, "yaw"), Child(at, "yaw"), -360.0f, 360.0f);
        ladder.width = Positive(Member(ladders[i], at, "width"), Child(at, "width"));
        level.ladders.push_back(std::move(ladder));
    }

    const Json& lights = ArrayOf(Member(root, "", "lights"), "/lights", 0, kMaxLights);
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const std::string at = Child("/lights", i);
        LevelLight light;
        light.name = NameAt(lights[i], at);
        light.position = Vec3At(lights[i], at, "position");
        light.colour = ColourAt(lights[i], at, "colour");
        light.intensity = NumberIn(Member(lights[i], at, "intensity"), Child(at, "intensity"), 0.0f, 100.0f);
        light.range = Positive(Member(lights[i], at, "range"), Child(at, "range"));
        light.flicker = BoolAt(lights[i], at, "flicker");
        level.lights.push_back(std::move(light));
    }

    // The one optional list at the root: without the key the level has no cover points, but a
    // value that is no array is still an error.
    if (const Json* cover = OptionalMember(root, "cover")) {
        ArrayOf(*cover, "/cover", 0, kMaxCoverPoints);
        for (std::size_t i = 0; i < cover->size(); ++i) {
            const std::string at = Child("/cover", i);
            CoverPoint point;
            point.position = Vec3At((*cover)[i], at, "position");
            point.yaw = NumberIn(Member((*cover)[i], at, "yaw"), Child(at, "yaw"), -360.0f, 360.0f);
            level.cover.push_back(point);
        }
    }

    // The number of spawns sets the number of missions, at least one; the groups below are
    // measured against it.
    const Json& spawns = ArrayOf(Member(root, "", "spawns"), "/spawns", 1, kMaxMissions);
    for (std::size_t i = 0; i < spawns.size(); ++i) {
        const std::string at = Child("/spawns", i);
        SpawnPoint spawn;
        spawn.name = NameAt(spawns[i], at);
        // Names follow the order in the file: the entry at index 0 must be Spawn1, so index and
        // mission number cannot drift apart.
        ExpectName(spawn.name, "Spawn" + std::to_string(i + 1), at);
        spawn.position = Vec3At(spawns[i], at, "position");
        spawn.eulerAngles = Vec3At(spawns[i], at, "euler");
        level.spawns.push_back(std::move(spawn));
    }

    // One group for each spawn point: mission n starts at Spawn n and fights Group n.
    const Json& groups = ArrayOf(Member(root, "", "groups"), "/groups", spawns.size(), spawns.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string at = Child("/groups", i);
        EnemyGroup group;
        group.name = NameAt(groups[i], at);
        ExpectName(group.name, "Group" + std::to_string(i + 1), at);
        const std::string enemiesAt = Child(at, "enemies");
        const Json& enemies = ArrayOf(Member(groups[i], at, "enemies"), enemiesAt, 0, kMaxEnemiesPerGroup);
        // A group may be empty, and the numbering of enemies starts again at Enemy1 in the next
        // group.
        for (std::size_t j = 0; j < enemies.size(); ++j) {
            group.enemies.push_back(ReadEnemy(enemies[j], Child(enemiesAt, j), j));
        }
        level.groups.push_back(std::move(group));
    }
    return level;
}

} // namespace

// The source name serves messages alone, which read like "name: /sun/direction: missing key".
// Parsing and reading are caught separately so that broken JSON and a wrong level are told apart.
LoadResult<LevelData> ParseLevel(std::string_view text, std::string_view sourceName) {
    const std::string source(sourceName);
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // Any of the library's errors: a syntax error, or a number beyond a double's range (6e400).
        // Its message starts with its own exception id; keep only the readable part.
        std::string message = error.what();
        // The id ends in "] ", so the text is taken from two characters past the match; a message
        // without that mark is kept whole.
        const auto readable = message.find("] ");
        if (readable != std::string::npos) {
            message = message.substr(readable + 2);
        }
        return LoadResult<LevelData>::Failure(source + ": not valid JSON: " + message);
    }
    try {
        return LoadResult<LevelData>::Success(ReadLevel(root));
    } catch (const FormatError& error) {
        // The usual failure: the path into the document, then what was wrong there.
        return LoadResult<LevelData>::Failure(source + ": " + error.pointer + ": " + error.problem);
    } catch (const std::exception& error) {
        // Catches standard exceptions other than the format checks' own, such as running out of
        // memory, so they come back as a failed result too.
        return LoadResult<LevelData>::Failure(source + ": " + error.what());
    }
}

LoadResult<LevelData> LoadLevel(const std::filesystem::path& path) {
    // Passing an error code keeps the check from throwing; a path that cannot be examined counts
    // as not existing and gets the same message.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        return LoadResult<LevelData>::Failure(path.string() + ": no such level file");
    }
    // The size limit holds before any parsing starts; the reader's own error text is passed on as
    // it is.
    BoundedRead read = ReadBoundedFile(path, kMaxLevelBytes);
    if (!read.bytes) {
        return LoadResult<LevelData>::Failure(read.error);
    }
    // ParseLevel takes a view of the bytes, so `read` has to stay alive until the call returns.
    return ParseLevel(*read.bytes, path.string());
}

} // namespace s30
