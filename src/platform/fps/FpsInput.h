#pragma once
// The input component: the named inputs the framework's player, look and weapons read, refilled
// once a frame. Held inputs are true while a control is held; pressed inputs are true in the frames
// the refill says so (the stock mapping reports a key's first frame; a touch refill may hold them
// true as long as a button is down, so readers that must act once per press detect the edge).
//
// The refill step is replaceable: mission play installs its touch bridge in `refill`. Without one,
// the stock desktop mapping reads the engine's InputState service (nothing changes when there is
// none). Whoever reads first in a frame triggers that frame's refill, so readers never see last
// frame's values because of update order.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"

namespace s30 {

class FpsInput : public Component {
public:
    static constexpr int kDirectSelections = 10;

    bool fireHeld = false;
    bool firePressed = false;
    bool zoomHeld = false;
    bool zoomPressed = false;
    bool reloadPressed = false;
    bool jumpPressed = false;
    bool jumpHeld = false;
    bool crouchHeld = false;
    bool sprintHeld = false;
    bool selectNextWeaponPressed = false;
    bool selectPreviousWeaponPressed = false;
    // Entry i selects the weapon at index i of the weapon order (keys 0 to 9).
    std::array<bool, kDirectSelections> selectWeaponPressed{};
    bool toggleCameraPressed = false;
    bool grenadePressed = false;
    // Movement, -1 to 1: x right, y forward.
    float moveX = 0.0f;
    float moveY = 0.0f;
    // Look movement of this frame (not a rate: it is not multiplied by frame time); x turns right,
    // y looks up.
    float lookX = 0.0f;
    float lookY = 0.0f;
    // Look as a rate in degrees per second of game time (a pad's stick): x turns right, y looks up.
    float lookRateX = 0.0f;
    float lookRateY = 0.0f;

    // The replacement refill step; empty means the stock desktop mapping.
    std::function<void(FpsInput&)> refill;

    // Refills unless this frame's refill already ran.
    void Refill();
    // The stock desktop mapping, for refill steps that keep part of it.
    void RefillStock();

    // Runs once a frame while active: makes sure the inputs are this frame's.
    void Update() override;

private:
    uint64_t refilledFrame = UINT64_MAX;
};

} // namespace s30
