#pragma once
// The autoplay bot's figures and small helpers, shared by the parts of BotPilot (what it sees, how it
// moves, how it fights).
#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/BodyRegion.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/HitLocation.h"
#include "platform/level/NavMesh.h"

namespace s30::bot {

// How many enemies the bot looks for each frame.
inline constexpr std::size_t kScansPerFrame = 2;
inline constexpr double kRepathInterval = 0.5;
// Off the route by more than this, the bot plans again at once.
inline constexpr float kOffRoute = 1.5f;
// Closer than this (walking) to an enemy out of sight, the bot already looks where it will appear.
inline constexpr float kPreAimDistance = 15.0f;
// A way the bot cannot find counts this much longer, so reachable enemies come first.
inline constexpr float kUnreachablePenalty = 60.0f;
// Another enemy in sight takes over only when it is this much nearer than the one being fought.
inline constexpr float kSwitchShare = 0.6f;
// Walking distances within this of each other count as the same, so the target does not flicker.
inline constexpr float kTargetHysteresis = 5.0f;
// Rounds are shared out with a margin, as a kill may take more than the rounds it should; and an
// enemy just past the reach (it walks) is still fired at.
inline constexpr float kRoundsShare = 0.6f;
inline constexpr float kReachSlack = 1.0f;
// A headshot counts only closer than 15 units; healthy, the bot walks up to within this for one.
inline constexpr float kHeadShotDistance = 14.0f;
inline constexpr float kHeadHuntHitPoints = 60.0f;
// Zoom only helps beyond arm's length.
inline constexpr float kZoomDistance = 5.0f;
inline constexpr double kStrafeSeconds = 1.1;
inline constexpr float kStrafeLookAhead = 1.5f;
// Moving less than this in one progress check means the bot is stuck on something.
inline constexpr double kProgressSeconds = 0.8;
inline constexpr float kProgressDistance = 0.35f;
inline constexpr double kUnstickSeconds = 0.6;
inline constexpr float kCrouchedEyeHeight = 0.9f;
// The clock is short when it leaves less than this per enemy (plus a margin) to walk and fight.
inline constexpr int kSecondsPerEnemy = 12;
inline constexpr int kSecondsMargin = 25;

inline glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

inline glm::vec3 FlatDirection(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = Flat(to - from);
    const float length = glm::length(d);
    return length > 1e-4f ? d / length : glm::vec3(0.0f);
}

inline void ClearInputs(FpsInput& in) {
    in.fireHeld = false;
    in.firePressed = false;
    in.zoomHeld = false;
    in.zoomPressed = false;
    in.reloadPressed = false;
    in.jumpPressed = false;
    in.jumpHeld = false;
    in.crouchHeld = false;
    in.sprintHeld = false;
    in.selectNextWeaponPressed = false;
    in.selectPreviousWeaponPressed = false;
    in.selectWeaponPressed.fill(false);
    in.toggleCameraPressed = false;
    in.grenadePressed = false;
    in.moveX = 0.0f;
    in.moveY = 0.0f;
    in.lookX = 0.0f;
    in.lookY = 0.0f;
}

inline const GameObject* FindPart(const GameObject& o, BodyRegion region) {
    if (const auto* part = o.GetComponent<HitLocation>(); part && part->region == region) {
        return &o;
    }
    for (const auto& child : o.Children()) {
        if (const GameObject* found = FindPart(*child, region)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* FindActive(const Engine& engine) {
    T* found = nullptr;
    engine.ForEachObject([&found](GameObject& o) {
        if (!found && o.ActiveInHierarchy()) {
            found = o.GetComponent<T>();
        }
    });
    return found;
}

inline float PathLength(const NavMesh* mesh, glm::vec3 from, glm::vec3 to) {
    const float straight = glm::distance(Flat(from), Flat(to));
    if (!mesh) {
        return straight;
    }
    const NavPath path = mesh->FindPath(from, to);
    if (path.corners.size() < 2) {
        return straight + kUnreachablePenalty;
    }
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        length += glm::distance(Flat(path.corners[i - 1]), Flat(path.corners[i]));
    }
    if (!path.complete) {
        length += glm::distance(Flat(path.corners.back()), Flat(to)) + kUnreachablePenalty;
    }
    return length;
}

} // namespace s30::bot
