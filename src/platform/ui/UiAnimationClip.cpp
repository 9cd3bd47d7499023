/*
 * Samples keyframe tracks and works out how long a clip lasts. Both SampleTrack overloads share
 * one template, which expects keys sorted by time and does not check.
 */
#include "platform/ui/UiAnimationClip.h"

#include <algorithm>

namespace s30 {

namespace {

template <class T> std::optional<T> Sample(const UiTrack<T>& track, float time) {
    if (track.empty()) {
        return std::nullopt;
    }
    if (time <= track.front().time) {
        return track.front().value;
    }
    for (std::size_t i = 1; i < track.size(); ++i) {
        const UiKey<T>& a = track[i - 1];
        const UiKey<T>& b = track[i];
        // The first later key closes the segment. With value 10 at time 1 and 20 at time 3, time
        // 1.5 gives t = 0.25 and 12.5.
        if (time < b.time) {
            const float span = b.time - a.time;
            const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * t;
        }
    }
    return track.back().value;
}

template <class T> float LastKey(const UiTrack<T>& track) {
    return track.empty() ? 0.0f : track.back().time;
}

} // namespace

float UiAnimationClip::Duration() const {
    // The 0 keeps the duration from going negative when every key lies before time 0.
    return std::max({LastKey(anchoredPosition), LastKey(scale), LastKey(alpha), 0.0f});
}

std::optional<glm::vec2> SampleTrack(const UiTrack<glm::vec2>& track, float time) {
    return Sample(track, time);
}

std::optional<float> SampleTrack(const UiTrack<float>& track, float time) {
    return Sample(track, time);
}

} // namespace s30
