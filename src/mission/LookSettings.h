#pragma once
// The player's look settings from the record, applied to a frame's look input after the touch
// bridge or the desktop mapping has filled it: the mouse sensitivity (a multiple of the desktop's
// stock look, the mouse only), the zoom sensitivity (a multiple on top while aiming, any device)
// and invert Y. The touchpad keeps its own `Sensitivity` divisor (TouchInputBridge).
namespace s30 {

class FpsInput;
class PreferenceStore;

struct LookSettings {
    float mouse = 1.0f;
    float zoom = 1.0f;
    bool invertY = false;

    // The stored settings, each kept within its range; without a record, the defaults.
    static LookSettings Read(const PreferenceStore* prefs);

    // Scales `input`'s look: by `mouse` when it came from the mouse, by `zoom` while zoomed, and
    // turns the vertical look over when inverted (a pad's look rate too, by zoom and invert alone).
    void Apply(FpsInput& input, bool fromMouse, bool zoomed) const;
};

} // namespace s30
