/*
 * Plays keyframe clips on a game object. AddClip sorts and stores them, Play picks one by name and
 * applies its state at time 0, and Update moves it on until its duration has passed. `playing` and
 * `last` are indices into `clips`; they stay valid because clips are only replaced in place or
 * appended.
 */
#include "platform/ui/UiAnimation.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AnimationLog.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace s30 {

namespace {

template <class T> void SortKeys(UiTrack<T>& track) {
    // Sampling relies on this order. The sort is stable, so two keys at the same time keep their
    // given order and can make a sudden step in the value.
    std::stable_sort(track.begin(), track.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

} // namespace

void UiAnimation::AddClip(UiAnimationClip clip) {
    SortKeys(clip.anchoredPosition);
    SortKeys(clip.scale);
    SortKeys(clip.alpha);
    // Apply skips opacity when the object has no CanvasGroup, so one is added before the clip can
    // play.
    if (!clip.alpha.empty() && !gameObject().GetComponent<CanvasGroup>()) {
        gameObject().AddComponent<CanvasGroup>();
    }
    for (auto& existing : clips) {
        if (existing.name == clip.name) {
            // Keeps the index, so replacing the clip that is playing carries on with the new keys
            // at the same elapsed time.
            existing = std::move(clip);
            return;
        }
    }
    clips.push_back(std::move(clip));
}

bool UiAnimation::HasClip(std::string_view name) const {
    return std::any_of(clips.begin(), clips.end(), [&](const auto& c) { return c.name == name; });
}

bool UiAnimation::Play(std::string_view name) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name != name) {
            continue;
        }
        playing = static_cast<int>(i);
        last = playing;
        elapsed = 0.0f;
        // Update skips this frame, so the clip is not advanced by a frame time that belongs to the
        // moment before it started.
        startFrame = engine().frameCount();
        if (auto* log = engine().Get<AnimationLog>()) {
            log->Add(gameObject().Path() + " " + clips[i].name);
        }
        Apply(clips[i], 0.0f);
        return true;
    }
    return false;
}

void UiAnimation::Stop() {
    // The object keeps the values last applied, and `last` is untouched, so CurrentClip still
    // names the clip.
    playing = -1;
}

std::string UiAnimation::CurrentClip() const {
    return last >= 0 ? clips[std::size_t(last)].name : std::string();
}

void UiAnimation::Update() {
    if (playing < 0 || engine().frameCount() == startFrame) {
        return;
    }
    const UiAnimationClip& clip = clips[std::size_t(playing)];
    elapsed += unscaledTime ? engine().unscaledDeltaTime() : engine().deltaTime();
    const float duration = clip.Duration();
    // A frame that overshoots still lands on the end: with a duration of 0.5, an elapsed time of
    // 0.52 samples at 0.5.
    Apply(clip, std::min(elapsed, duration));
    if (elapsed >= duration) {
        playing = -1;
    }
}

void UiAnimation::Apply(const UiAnimationClip& clip, float time) {
    if (auto p = SampleTrack(clip.anchoredPosition, time)) {
        if (auto* rect = gameObject().GetComponent<RectTransform>()) {
            rect->anchoredPosition = *p;
        }
    }
    if (auto s = SampleTrack(clip.scale, time)) {
        gameObject().transform.localScale.x = s->x;
        gameObject().transform.localScale.y = s->y;
    }
    if (auto a = SampleTrack(clip.alpha, time)) {
        if (auto* group = gameObject().GetComponent<CanvasGroup>()) {
            group->alpha = *a;
        }
    }
}

} // namespace s30
