#pragma once
// The four paging clips of a mission selection page and where a page waits out of view. "MoveLeft1"
// brings a page in from the right, "MoveLeft2" sends the page in view out to the left, and the
// "MoveRight" pair does the mirror image. Out of view a page is transparent and beyond the widest
// screen's edge, so it can neither be seen nor tapped.
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/UiAnimationClip.h"

namespace s30 {

class GameObject;

struct PageClips {
    static constexpr float kParkOffset = 1600.0f;
    static constexpr float kSlideSeconds = 0.35f;

    // The clips for a page whose in-view anchored position is `home`.
    static std::vector<UiAnimationClip> Make(glm::vec2 home = {0.0f, 0.0f});
    // Puts a page out of view at once, as it is laid out (home at its container's centre).
    static void Park(GameObject& page);
};

} // namespace s30
