#pragma once
// Settings over a whole subtree: an opacity multiplying everything drawn in it (panel fades and
// animation clips' opacity), whether its widgets take input, and whether it is hit at all.
#include "platform/engine/Component.h"

namespace s30 {

class CanvasGroup final : public CloneableComponent<CanvasGroup> {
public:
    float alpha = 1.0f;
    // Off makes every button and slider in the subtree non-interactable.
    bool interactable = true;
    // Off lets pointers pass through the whole subtree.
    bool blocksRaycasts = true;
};

} // namespace s30
