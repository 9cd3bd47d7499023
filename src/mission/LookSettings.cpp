#include "mission/LookSettings.h"

#include "platform/fps/FpsInput.h"
#include "platform/prefs/PreferenceStore.h"
#include "record/PlayerRecord.h"

namespace s30 {

LookSettings LookSettings::Read(const PreferenceStore* prefs) {
    LookSettings settings;
    if (prefs) {
        settings.mouse = PlayerRecord::FloatSetting(*prefs, RecordKeyId::MouseSensitivity);
        settings.zoom = PlayerRecord::FloatSetting(*prefs, RecordKeyId::ZoomSensitivity);
        settings.invertY = PlayerRecord::SwitchSetting(*prefs, RecordKeyId::InvertY);
    }
    return settings;
}

void LookSettings::Apply(FpsInput& input, bool fromMouse, bool zoomed) const {
    const float scale = (fromMouse ? mouse : 1.0f) * (zoomed ? zoom : 1.0f);
    input.lookX *= scale;
    input.lookY *= invertY ? -scale : scale;
    // A pad's stick turns at a rate of its own speed; zoom and invert Y apply to it as to the rest.
    const float rateScale = zoomed ? zoom : 1.0f;
    input.lookRateX *= rateScale;
    input.lookRateY *= invertY ? -rateScale : rateScale;
}

} // namespace s30
