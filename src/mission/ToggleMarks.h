#pragma once
// The touch HUD's toggles (zoom and sprint, each press flips them) show whether they are on by a
// mark on their button, an "ON" badge, rather than by the view alone.
#include "platform/engine/Component.h"

namespace s30 {

class GameObject;

class ToggleMarks : public Component {
public:
    GameObject* zoomOn = nullptr;
    GameObject* sprintOn = nullptr;

    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();
};

} // namespace s30
