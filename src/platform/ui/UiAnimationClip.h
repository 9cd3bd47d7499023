#pragma once
// A named clip of UI animation: keyframe tracks for the anchored position, the scale (x, y of the
// local scale) and the opacity of the subtree (its CanvasGroup's alpha). Each track is optional;
// keys are sorted by time and interpolated linearly; before the first key a track holds the first
// value and after the last the last. The clip lasts until its latest key.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace s30 {

template <class T> struct UiKey {
    float time = 0.0f;
    T value{};
};

template <class T> using UiTrack = std::vector<UiKey<T>>;

struct UiAnimationClip {
    std::string name;
    UiTrack<glm::vec2> anchoredPosition;
    UiTrack<glm::vec2> scale;
    UiTrack<float> alpha;

    float Duration() const;
};

// The track's value at `time`; nothing for an empty track.
std::optional<glm::vec2> SampleTrack(const UiTrack<glm::vec2>& track, float time);
std::optional<float> SampleTrack(const UiTrack<float>& track, float time);

} // namespace s30
