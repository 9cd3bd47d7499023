#pragma once
// How the player wants the play camera, from the record: its field of view (FieldOfView, vertical
// degrees), whether kicks and shakes reach it (CameraShake) and whether the weapon in hand bobs as
// the player walks (ViewBob). The mission's and the training ground's cameras read it each frame.
namespace s30 {

class PreferenceStore;

struct ViewSettings {
    float fieldOfView = 60.0f;
    bool shake = true;
    bool bob = true;

    // Without a record, the defaults.
    static ViewSettings Read(const PreferenceStore* prefs);
    float shakeScale() const { return shake ? 1.0f : 0.0f; }
    float bobShare() const { return bob ? 1.0f : 0.0f; }
};

} // namespace s30
