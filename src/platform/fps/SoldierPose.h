#pragma once
// The soldier's clips as data: for each animation a pose at the two ends of its cycle (or of its
// move, for one-shot clips), in degrees about the joints of the figure EnemyBodyBuilder makes. A
// cycling clip swings from `a` to `b` and back once per cycle; a one-shot clip goes from `a` to `b`
// over its length and holds there.
//
// Angles: a leg or arm pitch below 0 swings it forward (an arm at -90 points ahead), roll below 0
// swings the left limb outward; torso pitch above 0 leans forward. `drop` lowers the whole figure.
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

struct SoldierClip {
    SoldierAnim anim;
    SoldierPose a;
    SoldierPose b;
    bool cycles;
    // A cycling clip's length in metres walked per cycle (gait clips, so the feet do not slide) or,
    // when 0, in seconds; a one-shot clip's length in seconds.
    float strideMetres;
    float seconds;
};

const SoldierClip& ClipOf(SoldierAnim anim);

} // namespace s30
