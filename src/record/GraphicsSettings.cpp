/*
 * Builds a fresh set of effective values from the stored record, then lets the battery saver lower
 * them.
 */
#include "record/GraphicsSettings.h"

#include <algorithm>

#include "record/PlayerRecord.h"

namespace s30 {

GraphicsSettings GraphicsSettings::Read(const PreferenceStore& prefs, bool touchDevice) {
    GraphicsSettings settings;
    settings.renderScale = PlayerRecord::RenderScale(prefs, touchDevice);
    settings.frameCap = PlayerRecord::FrameCap(prefs, touchDevice);
    settings.batterySaver = PlayerRecord::SwitchSetting(prefs, RecordKeyId::BatterySaver);
    if (settings.batterySaver) {
        // The saver never raises a value: a scale of 1.0 becomes 0.6, while 0.5 stays.
        settings.renderScale = std::min(settings.renderScale, kSaverRenderScale);
        // 0 means no cap, and a plain minimum would keep it, so it is replaced by 30 explicitly.
        settings.frameCap =
            settings.frameCap == 0 ? kSaverFrameCap : std::min(settings.frameCap, kSaverFrameCap);
        settings.effectsShare = kSaverEffectsShare;
    }
    return settings;
}

} // namespace s30
