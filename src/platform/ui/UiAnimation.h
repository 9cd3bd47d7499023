#pragma once
// Named animation clips on a UI object (the paging clips of the mission selection pages, reward
// pops). Play(name) starts a clip from its beginning, replacing the one playing, and applies its
// first sample at once; the clip then advances each frame in scaled time (held while the time scale
// is 0) or, with `unscaledTime`, in real time, from the frame after the one it was started in. A
// finished clip leaves its last values. Opacity tracks drive the object's CanvasGroup, which AddClip
// adds when a clip needs it.
//
// Every Play of a known clip is written to the engine's AnimationLog service, when there is one.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/UiAnimationClip.h"

namespace s30 {

class UiAnimation : public CloneableComponent<UiAnimation> {
public:
    bool unscaledTime = false;

    // Adds (or replaces) a clip; scene-building time.
    void AddClip(UiAnimationClip clip);
    bool HasClip(std::string_view name) const;
    // Starts the clip; false (and nothing played or logged) for an unknown name.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return playing >= 0; }
    // The clip playing or last played; empty when none.
    std::string CurrentClip() const;

    // Each frame while active: advances the clip playing.
    void Update() override;

private:
    void Apply(const UiAnimationClip& clip, float time);
    std::vector<UiAnimationClip> clips;
    int playing = -1;
    int last = -1;
    float elapsed = 0.0f;
    unsigned long long startFrame = 0;
};

} // namespace s30
