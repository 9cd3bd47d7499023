// The soldier's animation clips, written as the clip file the game reads (SoldierClips.h). The gait
// swings are worked out from the figure's leg length and each gait's stride, so the feet keep pace
// with the ground the clip is played over.
#include "SoldierAnimation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/fps/SoldierClips.h"

namespace s30::assetgen {

namespace {

using Json = nlohmann::ordered_json;

// From the hip joint to the sole, as EnemyBodyBuilder lays out the legs.
constexpr float kLegLength = 0.85f;
// The arms' hold on the rifle: low and across the body at rest, at the shoulder when aiming (the
// right arm's -70 is where the rifle in its hand is level).
constexpr float kArmLowL = -40.0f, kArmLowR = -35.0f;
constexpr float kArmAimL = -82.0f, kArmAimR = -70.0f;
constexpr float kArmAimRollL = 28.0f, kArmAimRollR = -8.0f;

struct Clip {
    const char* name;
    const char* timing;
    float length;
    SoldierPose a;
    SoldierPose b;
    float fireAt = -1.0f;
};

// How far each leg swings either side of straight down for a cycle of `stride` metres: two steps,
// each foot moving half a step ahead of the hip and half behind.
float Swing(float stride) {
    return std::asin(std::min(stride / 4.0f / kLegLength, 1.0f)) * 57.29578f;
}

SoldierPose Gait(float stride, float lean, float armSwing, float extra, bool forwardLeft) {
    const float s = Swing(stride) * (forwardLeft ? 1.0f : -1.0f);
    const float arm = armSwing * (forwardLeft ? 1.0f : -1.0f);
    // The opposite arm swings with each leg; the torso rolls a little over the leg it stands on.
    return {-s,
            s,
            kArmLowL + arm,
            kArmLowR - arm,
            12.0f + extra,
            -6.0f,
            lean,
            forwardLeft ? 2.0f : -2.0f,
            -extra,
            0.02f + extra * 0.0075f};
}

std::vector<Clip> Clips() {
    //                                  legL legR armL      armR      rollL         rollR torso roll head drop
    constexpr SoldierPose rest{0, 0, kArmLowL, kArmLowR, 12, -6, 2, 0, 0, 0};
    constexpr SoldierPose aim{0, 0, kArmAimL, kArmAimR, kArmAimRollL, kArmAimRollR, 4, 0, 0, 0};
    constexpr float walkStride = 1.4f, runStride = 2.2f;
    return {
        {"idle", "seconds", 3.0f, rest, {0, 0, kArmLowL - 3, kArmLowR - 3, 12, -6, 3, 0, 2, 0.01f}},
        {"walk", "metres", walkStride, Gait(walkStride, 4, 6, 0, true), Gait(walkStride, 4, 6, 0, false)},
        {"run", "metres", runStride, Gait(runStride, 12, 13, 4, true), Gait(runStride, 12, 13, 4, false)},
        {"turn",
         "seconds",
         0.6f,
         {-10, 8, kArmLowL, kArmLowR, 12, -6, 2, 0, 0, 0},
         {8, -10, kArmLowL, kArmLowR, 12, -6, 2, 0, 0, 0}},
        {"aim", "seconds", 2.0f, aim, {0, 0, kArmAimL, kArmAimR, kArmAimRollL, kArmAimRollR, 5, 0, -2, 0}},
        // Recoil: the rifle kicks up and the shoulders back at the shot, then settle.
        {"fire",
         "once",
         0.15f,
         {0, 0, kArmAimL - 14, kArmAimR - 16, kArmAimRollL, kArmAimRollR, -3, 0, -4, 0},
         aim,
         0.0f},
        // The magazine out low at the left, then the new one up into the rifle.
        {"reload",
         "seconds",
         0.8f,
         {0, 0, -30, -40, 30, -20, 14, 0, 18, 0},
         {0, 0, -72, -34, 36, -20, 16, 0, 12, 0}},
        // Kneeling behind cover: thighs forward, body low, rifle held up.
        {"crouch",
         "seconds",
         2.5f,
         {-80, -20, -60, -50, 20, -6, 18, 0, 6, 0},
         {-80, -20, -62, -52, 20, -6, 19, 0, 6, 0}},
        // Up from the knee and leaning out past the cover's edge, rifle at the shoulder.
        {"peek",
         "once",
         0.35f,
         {-60, -15, kArmAimL, kArmAimR, kArmAimRollL, kArmAimRollR, 14, -4, 4, 0.15f},
         {-12, 0, kArmAimL, kArmAimR, kArmAimRollL, kArmAimRollR, 4, -12, 0, 0}},
        // Hand over hand up the rungs, each knee up with the opposite hand, the rifle still in the right.
        {"climb",
         "seconds",
         0.9f,
         {-55, -5, -160, -115, 8, -8, 6, 0, -12, 0},
         {-5, -55, -115, -160, 8, -8, 6, 0, -12, 0}},
        // Flinches, each hit from the front on the right side: the body twists away from the hit.
        {"flinch", "once", 0.4f, {-6, 8, -20, -5, 30, -40, -16, 8, -10, 0}, rest},
        {"flinch_head", "once", 0.4f, {0, 4, -25, -15, 24, -24, -8, 5, -32, 0}, rest},
        // A leg hit: that knee gives way and the body folds toward it.
        {"flinch_legs", "once", 0.45f, {-8, 24, -40, -40, 18, -18, 14, -8, 8, 0.12f}, rest},
        {"throw",
         "once",
         0.55f,
         {10, -20, -40, 40, 10, -10, -14, 0, -6, 0},
         {-20, 10, -40, -150, 10, -10, 20, 0, 4, 0}},
        // Limbs go slack as the body falls; the fall itself turns the whole figure.
        {"death", "once", 0.7f, rest, {-20, 10, -100, -60, 40, -40, 10, 0, 20, 0}},
    };
}

// Rounded to a thousandth, so the file reads cleanly and is the same on every machine.
double Rounded(float value) {
    return std::round(double(value) * 1000.0) / 1000.0;
}

Json PoseJson(const SoldierPose& pose) {
    Json out = Json::object();
    for (const SoldierPoseField& field : kSoldierPoseFields) {
        out[field.name] = Rounded(pose.*field.member);
    }
    return out;
}

} // namespace

std::string SoldierClipsJson() {
    Json clips = Json::object();
    for (const Clip& clip : Clips()) {
        Json c = {{"timing", clip.timing},
                  {"length", Rounded(clip.length)},
                  {"a", PoseJson(clip.a)},
                  {"b", PoseJson(clip.b)}};
        if (clip.fireAt >= 0.0f) {
            c["fire_at"] = Rounded(clip.fireAt);
        }
        clips[clip.name] = std::move(c);
    }
    return Json{{"clips", std::move(clips)}}.dump(1) + "\n";
}

std::string SoldierClipsPath() {
    return std::string(SoldierClips::kResourcePath) + ".json";
}

} // namespace s30::assetgen
