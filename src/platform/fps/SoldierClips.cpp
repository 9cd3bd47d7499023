/*
 * Reads soldier animation clips from JSON and refuses the whole text at the first missing,
 * unknown, mistyped or out-of-range entry. Parse descends from the root through clips and poses to
 * single numbers, and each step passes on a pointer that names the place. The helpers throw a
 * Problem on failure, which Parse catches and turns into its error text. Load puts file reading in
 * front of that, and Of and Flinch then pick clips from the result.
 */
#include "platform/fps/SoldierClips.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/os/BoundedFile.h"

namespace s30 {

namespace {

using Json = nlohmann::json;

// The generated file is a few kilobytes.
constexpr std::size_t kMaxFileBytes = 1u << 20;
// NumberIn accepts the limits themselves. The smallest length is above zero, so no clip is loaded
// with an empty duration.
constexpr double kMaxAngle = 360.0;
constexpr double kMaxDrop = 2.0;
constexpr double kMinLength = 0.01;
constexpr double kMaxLength = 60.0;

// Thrown by value through Fail and caught only in Parse, so the helpers must be called from inside
// its try block.
struct Problem {
    std::string pointer;
    std::string what;
};

[[noreturn]] void Fail(const std::string& pointer, const std::string& what) {
    throw Problem{pointer.empty() ? "/" : pointer, what};
}

// Hands its argument back so that the check can wrap a lookup in one expression.
const Json& Object(const Json& value, const std::string& pointer) {
    if (!value.is_object()) {
        Fail(pointer, std::string("expected an object, got ") + value.type_name());
    }
    return value;
}

// Every key of `object` must be one of `known`.
void OnlyKnown(const Json& object, const std::string& pointer, const std::set<std::string>& known) {
    for (const auto& [key, value] : object.items()) {
        if (!known.count(key)) {
            Fail(pointer + "/" + key, "unknown key");
        }
    }
}

// The reference points into the parsed document, so it is good only while Parse still holds the
// root.
const Json& Member(const Json& object, const std::string& pointer, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        Fail(pointer + "/" + key, "missing key");
    }
    return *found;
}

double NumberIn(const Json& value, const std::string& pointer, double low, double high) {
    if (!value.is_number()) {
        Fail(pointer, std::string("expected a number, got ") + value.type_name());
    }
    const double number = value.get<double>();
    // NaN would slip through both range comparisons, hence the separate finite test.
    if (!std::isfinite(number) || number < low || number > high) {
        std::ostringstream problem;
        problem << "expected a number from " << low << " to " << high << ", got " << value.dump();
        Fail(pointer, problem.str());
    }
    return number;
}

SoldierPose PoseOf(const Json& value, const std::string& pointer) {
    Object(value, pointer);
    std::set<std::string> known;
    SoldierPose pose;
    // The field table drives both the reading and the list of allowed keys, so a field added to it
    // becomes required in every pose.
    for (const SoldierPoseField& field : kSoldierPoseFields) {
        known.insert(field.name);
        // Drop alone runs from 0 to 2; the other fields run from -360 to 360.
        const bool drop = std::string_view(field.name) == "drop";
        pose.*field.member = float(NumberIn(Member(value, pointer, field.name), pointer + "/" + field.name,
                                            drop ? 0.0 : -kMaxAngle, drop ? kMaxDrop : kMaxAngle));
    }
    OnlyKnown(value, pointer, known);
    return pose;
}

SoldierClip ClipOf(const Json& value, const std::string& pointer, bool fires) {
    Object(value, pointer);
    SoldierClip clip;
    const Json& timing = Member(value, pointer, "timing");
    const std::string timingPointer = pointer + "/timing";
    // A value that is not a string equals none of the three names, so it ends in the error branch
    // too.
    if (timing == "once") {
        clip.timing = ClipTiming::Once;
    } else if (timing == "seconds") {
        clip.timing = ClipTiming::Seconds;
    } else if (timing == "metres") {
        clip.timing = ClipTiming::Metres;
    } else {
        Fail(timingPointer, "expected \"once\", \"seconds\" or \"metres\", got " + timing.dump());
    }
    const double length =
        NumberIn(Member(value, pointer, "length"), pointer + "/length", kMinLength, kMaxLength);
    clip.length = float(length);
    clip.a = PoseOf(Member(value, pointer, "a"), pointer + "/a");
    clip.b = PoseOf(Member(value, pointer, "b"), pointer + "/b");
    std::set<std::string> known{"timing", "length", "a", "b"};
    // The key is required in a firing clip and refused as unknown in any other. Its upper limit is
    // the clip's own length: with a length of 0.5, a fire_at of 0.6 is rejected.
    if (fires) {
        known.insert("fire_at");
        clip.fireAt = float(NumberIn(Member(value, pointer, "fire_at"), pointer + "/fire_at", 0.0, length));
    }
    OnlyKnown(value, pointer, known);
    return clip;
}

} // namespace

std::optional<SoldierClips> SoldierClips::Parse(std::string_view text, std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // instead.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "/: not valid JSON";
        return std::nullopt;
    }
    try {
        Object(root, "");
        OnlyKnown(root, "", {"clips"});
        const Json& clips = Object(Member(root, "", "clips"), "/clips");
        SoldierClips out;
        std::set<std::string> known;
        // Notes each name as it is read, so that the closing OnlyKnown check accepts exactly the
        // clips asked for.
        const auto read = [&](const char* name, bool fires) {
            known.insert(name);
            const std::string pointer = std::string("/clips/") + name;
            return ClipOf(Member(clips, "/clips", name), pointer, fires);
        };
        for (std::size_t i = 0; i < kSoldierAnimCount; ++i) {
            out.clips[i] = read(kSoldierAnimNames[i], SoldierAnim(i) == SoldierAnim::Fire);
        }
        // These two sit beside the named animations in the same object and must be read before the
        // key check, or their names would be refused.
        out.flinchHead = read(kFlinchVariants[0], false);
        out.flinchLegs = read(kFlinchVariants[1], false);
        OnlyKnown(clips, "/clips", known);
        return out;
    } catch (const Problem& p) {
        error = p.pointer + ": " + p.what;
        return std::nullopt;
    }
}

std::optional<SoldierClips> SoldierClips::Load(const std::filesystem::path& assetRoot, std::string& error) {
    const std::filesystem::path file = assetRoot / (std::string(kResourcePath) + ".json");
    const BoundedRead read = ReadBoundedFile(file, kMaxFileBytes);
    if (!read.bytes) {
        error = read.error;
        return std::nullopt;
    }
    std::optional<SoldierClips> clips = Parse(*read.bytes, error);
    if (!clips) {
        // Parse knows only the place within the text, so the file's name is added here.
        error = file.string() + ": " + error;
    }
    return clips;
}

const SoldierClip& SoldierClips::Of(SoldierAnim anim) const {
    const auto index = std::size_t(anim);
    // An out-of-range value gets the first clip instead of reading past the end.
    return clips[index < clips.size() ? index : 0];
}

const SoldierClip& SoldierClips::Flinch(BodyRegion region) const {
    switch (region) {
    case BodyRegion::Head:
        return flinchHead;
    case BodyRegion::Leg:
        return flinchLegs;
    case BodyRegion::Torso:
    case BodyRegion::Arm:
        // Torso and arm hits share the general flinch clip below, as does a region that no case
        // names.
        break;
    }
    return Of(SoldierAnim::Flinch);
}

} // namespace s30
