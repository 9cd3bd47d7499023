/*
 * Builds the slide clips that LevelSelection plays by name, and moves a page out of view without a
 * clip. Each clip pairs a move with a fade over the same time, and the outgoing and incoming clips
 * of a pair travel in the same direction.
 */
#include "frontend/PageClips.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAnimation.h"

namespace s30 {

namespace {

UiAnimationClip Slide(const char* name, glm::vec2 from, glm::vec2 to, float fromAlpha, float toAlpha) {
    UiAnimationClip clip;
    clip.name = name;
    clip.anchoredPosition = {{0.0f, from}, {PageClips::kSlideSeconds, to}};
    clip.alpha = {{0.0f, fromAlpha}, {PageClips::kSlideSeconds, toAlpha}};
    return clip;
}

} // namespace

std::vector<UiAnimationClip> PageClips::Make(glm::vec2 home) {
    // With home at 0, left is x = -1600 and right is x = 1600.
    const glm::vec2 left = home - glm::vec2(kParkOffset, 0.0f);
    const glm::vec2 right = home + glm::vec2(kParkOffset, 0.0f);
    return {
        Slide("MoveLeft1", right, home, 0.0f, 1.0f),
        Slide("MoveLeft2", home, left, 1.0f, 0.0f),
        Slide("MoveRight1", left, home, 0.0f, 1.0f),
        Slide("MoveRight2", home, right, 1.0f, 0.0f),
    };
}

void PageClips::Park(GameObject& page) {
    if (auto* animation = page.GetComponent<UiAnimation>()) {
        // Stopped first, since a clip still running would overwrite the position and alpha set
        // below.
        animation->Stop();
    }
    if (auto* rect = page.GetComponent<RectTransform>()) {
        // This is where "MoveLeft1" starts for a page whose home is the origin.
        rect->anchoredPosition = {kParkOffset, 0.0f};
    }
    if (auto* group = page.GetComponent<CanvasGroup>()) {
        group->alpha = 0.0f;
    }
}

} // namespace s30
