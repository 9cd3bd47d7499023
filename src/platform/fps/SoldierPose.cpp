#include "platform/fps/SoldierPose.h"

#include <array>

namespace s30 {

namespace {

// The arms' hold on the rifle: low and across the body at rest, at the shoulder when aiming.
constexpr float kArmLowL = -35.0f, kArmLowR = -25.0f;
constexpr float kArmAimL = -82.0f, kArmAimR = -70.0f;
constexpr float kArmAimRollL = 28.0f, kArmAimRollR = -8.0f;

//                   legL    legR    armL     armR     rollL          rollR   torso  roll  head  drop
constexpr SoldierPose kRest{0, 0, kArmLowL, kArmLowR, 12, -6, 2, 0, 0, 0};
constexpr SoldierPose kAimPose{0, 0, kArmAimL, kArmAimR, kArmAimRollL, kArmAimRollR, 4, 0, 0, 0};

const std::array<SoldierClip, 13> kClips{{
    {SoldierAnim::Idle, kRest, {0, 0, kArmLowL - 3, kArmLowR - 3, 12, -6, 3, 0, 2, 0.01f}, true, 0.0f, 3.0f},
    // One stride each way per cycle of 1.4 m at a walk, 2.2 m at a run.
    {SoldierAnim::Walk,
     {-24, 22, kArmLowL - 6, kArmLowR + 6, 12, -6, 4, 2, 0, 0.02f},
     {22, -24, kArmLowL + 6, kArmLowR - 6, 12, -6, 4, -2, 0, 0.02f},
     true,
     1.4f,
     0.0f},
    {SoldierAnim::Run,
     {-42, 36, kArmLowL - 14, kArmLowR + 10, 14, -6, 12, 3, -4, 0.05f},
     {36, -42, kArmLowL + 12, kArmLowR - 14, 14, -6, 12, -3, -4, 0.05f},
     true,
     2.2f,
     0.0f},
    {SoldierAnim::Turn,
     {-10, 8, kArmLowL, kArmLowR, 12, -6, 2, 0, 0, 0},
     {8, -10, kArmLowL, kArmLowR, 12, -6, 2, 0, 0, 0},
     true,
     0.0f,
     0.6f},
    {SoldierAnim::Aim,
     kAimPose,
     {0, 0, kArmAimL, kArmAimR, kArmAimRollL, kArmAimRollR, 5, 0, -2, 0},
     true,
     0.0f,
     2.0f},
    // Recoil: the rifle kicks up and the shoulders back, then settle.
    {SoldierAnim::Fire,
     {0, 0, kArmAimL - 14, kArmAimR - 16, kArmAimRollL, kArmAimRollR, -3, 0, -4, 0},
     kAimPose,
     false,
     0.0f,
     0.15f},
    {SoldierAnim::Reload,
     {0, 0, -55, -40, 30, -20, 14, 0, 12, 0},
     {0, 0, -70, -30, 36, -20, 16, 0, 16, 0},
     true,
     0.0f,
     0.8f},
    // Kneeling behind cover: thighs forward, body low, rifle held up.
    {SoldierAnim::Crouch,
     {-80, -20, -60, -50, 20, -6, 18, 0, 6, 0},
     {-80, -20, -62, -52, 20, -6, 19, 0, 6, 0},
     true,
     0.0f,
     2.5f},
    {SoldierAnim::Peek,
     {-40, -10, kArmAimL, kArmAimR, kArmAimRollL, kArmAimRollR, 10, -6, 0, 0},
     {-10, 0, kArmAimL, kArmAimR, kArmAimRollL, kArmAimRollR, 4, -8, 0, 0},
     false,
     0.0f,
     0.35f},
    // Hand over hand, knees up in turn.
    {SoldierAnim::Climb,
     {-50, -5, -150, -120, 8, -8, 6, 0, -10, 0},
     {-5, -50, -120, -150, 8, -8, 6, 0, -10, 0},
     true,
     0.0f,
     0.9f},
    {SoldierAnim::Flinch, {-6, 8, -20, -15, 30, -30, -16, 0, -18, 0}, kRest, false, 0.0f, 0.4f},
    {SoldierAnim::Throw,
     {10, -20, -40, 40, 10, -10, -14, 0, -6, 0},
     {-20, 10, -40, -150, 10, -10, 20, 0, 4, 0},
     false,
     0.0f,
     0.55f},
    // Limbs go slack as the body falls; the fall itself turns the whole figure.
    {SoldierAnim::Death, kRest, {-20, 10, -100, -60, 40, -40, 10, 0, 20, 0}, false, 0.0f, 0.7f},
}};

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

const char* SoldierAnimName(SoldierAnim anim) {
    static constexpr std::array<const char*, 13> kNames = {"idle",   "walk",   "run",    "turn", "aim",
                                                           "fire",   "reload", "crouch", "peek", "climb",
                                                           "flinch", "throw",  "death"};
    const auto index = std::size_t(anim);
    return index < kNames.size() ? kNames[index] : "?";
}

const SoldierClip& ClipOf(SoldierAnim anim) {
    const auto index = std::size_t(anim);
    return kClips[index < kClips.size() ? index : 0];
}

SoldierPose SoldierPose::Blend(const SoldierPose& from, const SoldierPose& to, float t) {
    return {Mix(from.legL, to.legL, t),
            Mix(from.legR, to.legR, t),
            Mix(from.armL, to.armL, t),
            Mix(from.armR, to.armR, t),
            Mix(from.armRollL, to.armRollL, t),
            Mix(from.armRollR, to.armRollR, t),
            Mix(from.torsoPitch, to.torsoPitch, t),
            Mix(from.torsoRoll, to.torsoRoll, t),
            Mix(from.headPitch, to.headPitch, t),
            Mix(from.drop, to.drop, t)};
}

} // namespace s30
