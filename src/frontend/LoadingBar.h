#pragma once
// The splash screen's progress bar: its fill grows from empty to full over the loading wait, in
// scaled game time, so it is full in the frame the next scene is requested.
#include "platform/engine/Component.h"

namespace s30 {

class RectTransform;

class LoadingBar : public Component {
public:
    RectTransform* fill = nullptr;
    double duration = 5.0;

    // Each time the bar is shown: starts empty.
    void OnEnable() override;
    // Every frame while shown: the fill follows the time waited.
    void Update() override;

private:
    void SetFraction(float fraction);
    double shownAt = 0.0;
};

} // namespace s30
