#pragma once
// The soldier's poses and clips: for each animation a pose at the two ends of its cycle (or of its
// move, for one-shot clips), in degrees about the joints of the figure EnemyBodyBuilder makes. The
// clips themselves are data (SoldierClips).
//
// Angles: a leg or arm pitch below 0 swings it forward (an arm at -90 points ahead), roll below 0
// swings the left limb outward; torso pitch above 0 leans forward. `drop` lowers the whole figure.
#include <array>
#include <cstddef>
#include <cstdint>

namespace s30 {

// The names the `enemies` console line prints; new animations get new names of the same kind.
enum class SoldierAnim : std::uint8_t {
    Idle,
    Walk,
    Run,
    Turn,
    Aim,
    Fire,
    Reload,
    Crouch,
    Peek,
    Climb,
    Flinch,
    Throw,
    Death,
};

inline constexpr std::size_t kSoldierAnimCount = std::size_t(SoldierAnim::Death) + 1;
inline constexpr std::array<const char*, kSoldierAnimCount> kSoldierAnimNames = {
    "idle",   "walk", "run",   "turn",   "aim",   "fire", "reload",
    "crouch", "peek", "climb", "flinch", "throw", "death"};

const char* SoldierAnimName(SoldierAnim anim);

struct SoldierPose {
    float legL = 0.0f, legR = 0.0f;
    float armL = 0.0f, armR = 0.0f;
    float armRollL = 0.0f, armRollR = 0.0f;
    float torsoPitch = 0.0f, torsoRoll = 0.0f;
    float headPitch = 0.0f;
    float drop = 0.0f; // metres

    static SoldierPose Blend(const SoldierPose& from, const SoldierPose& to, float t);
};

// A pose's fields by the names the clip file gives them.
struct SoldierPoseField {
    const char* name;
    float SoldierPose::*member;
};
inline constexpr std::array<SoldierPoseField, 10> kSoldierPoseFields{{
    {"leg_l", &SoldierPose::legL},
    {"leg_r", &SoldierPose::legR},
    {"arm_l", &SoldierPose::armL},
    {"arm_r", &SoldierPose::armR},
    {"arm_roll_l", &SoldierPose::armRollL},
    {"arm_roll_r", &SoldierPose::armRollR},
    {"torso_pitch", &SoldierPose::torsoPitch},
    {"torso_roll", &SoldierPose::torsoRoll},
    {"head_pitch", &SoldierPose::headPitch},
    {"drop", &SoldierPose::drop},
}};

// How a clip advances: once from `a` to `b` over its length and held there; or swinging from `a` to
// `b` and back once a cycle, a cycle being `length` seconds or, for a gait, `length` metres walked
// (so the feet keep pace with the ground).
enum class ClipTiming : std::uint8_t { Once, Seconds, Metres };

struct SoldierClip {
    SoldierPose a;
    SoldierPose b;
    ClipTiming timing = ClipTiming::Once;
    float length = 1.0f;
    // Seconds into the clip when the rifle fires (its muzzle flash shows), or below 0 for none.
    float fireAt = -1.0f;
};

} // namespace s30
