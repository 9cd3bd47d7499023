#pragma once
// The HUD's markers in the style the player chose: while ColourBlindMarkers is "On", the enemies on
// the minimap, the hit and kill markers and the damage arc show their colour-blind sprites, shapes
// and colours told apart without red and green (blue, yellow and orange); otherwise the standard
// ones. Read every frame, so a change on the settings overlay holds when play resumes.
#include <vector>

#include "platform/engine/Component.h"

namespace s30 {

class Image;
struct ImageData;

class MarkerStyle : public Component {
public:
    struct Marker {
        Image* image = nullptr;
        const ImageData* standard = nullptr;
        const ImageData* safe = nullptr;
    };
    std::vector<Marker> markers;

    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }

    // Whether the colour-blind sprites are shown.
    bool safe() const { return shownSafe; }

private:
    void Follow();
    bool shownSafe = false;
};

} // namespace s30
