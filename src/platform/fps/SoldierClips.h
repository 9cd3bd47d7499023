#pragma once
// The soldier's animation clips, read from the clip file the asset generator writes
// ("<asset root>/Animations/Soldier.json"), provided to the run as the engine service SoldierClips.
//
// The file is one object {"clips": {NAME: CLIP, ...}} with a clip for every animation name the
// `enemies` line prints, and the flinch in three places ("flinch" the body, "flinch_head",
// "flinch_legs"), each hit from the front on the right side (the animator mirrors it for the others).
// A clip is {"timing": "once"|"seconds"|"metres", "length": L, "a": POSE, "b": POSE} and, for the
// fire clip, "fire_at": the seconds into it when the rifle fires; a pose has every field of
// kSoldierPoseFields, in degrees ("drop" in metres). A missing or unknown clip or field, a value of
// the wrong type or out of range is an error naming the JSON pointer.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fps/BodyRegion.h"
#include "platform/fps/SoldierPose.h"

namespace s30 {

class SoldierClips {
public:
    static constexpr const char* kResourcePath = "Animations/Soldier";
    static constexpr std::array<const char*, 2> kFlinchVariants{"flinch_head", "flinch_legs"};

    // The clips in `text`, or nothing with `error` set to "POINTER: problem".
    static std::optional<SoldierClips> Parse(std::string_view text, std::string& error);
    // The clip file under an asset root, or nothing with `error` set to "FILE: POINTER: problem".
    static std::optional<SoldierClips> Load(const std::filesystem::path& assetRoot, std::string& error);

    const SoldierClip& Of(SoldierAnim anim) const;
    // The flinch for a hit on this part.
    const SoldierClip& Flinch(BodyRegion region) const;

private:
    std::array<SoldierClip, kSoldierAnimCount> clips{};
    SoldierClip flinchHead{};
    SoldierClip flinchLegs{};
};

} // namespace s30
