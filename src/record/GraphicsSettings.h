#pragma once
// The graphics the game draws with, from the record: the player's RenderScale and FrameCap, held
// down while the battery saver is on (frames at most 30 a second, the 3D view at most 0.6 of the
// window's pixels per axis, half the particles in every puff and burst). The stored values are
// left alone, so switching the saver off brings them back.
namespace s30 {

class PreferenceStore;

struct GraphicsSettings {
    static constexpr int kSaverFrameCap = 30;
    static constexpr float kSaverRenderScale = 0.6f;
    static constexpr float kSaverEffectsShare = 0.5f;

    float renderScale = 1.0f;
    int frameCap = 0;          // 0: none
    float effectsShare = 1.0f; // of each effect's particles
    bool batterySaver = false;

    // `touchDevice`: the graphics keys read their touch defaults.
    static GraphicsSettings Read(const PreferenceStore& prefs, bool touchDevice);
};

} // namespace s30
