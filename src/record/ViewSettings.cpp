/*
 * Reads the camera settings afresh from the store on each call, starting from the defaults so that
 * a null store still yields a complete result.
 */
#include "record/ViewSettings.h"

#include "record/PlayerRecord.h"

namespace s30 {

ViewSettings ViewSettings::Read(const PreferenceStore* prefs) {
    ViewSettings settings;
    settings.fieldOfView = record::Key(RecordKeyId::FieldOfView).floatDefault;
    if (prefs) {
        settings.fieldOfView = PlayerRecord::FloatSetting(*prefs, RecordKeyId::FieldOfView);
        settings.shake = PlayerRecord::SwitchSetting(*prefs, RecordKeyId::CameraShake);
        settings.bob = PlayerRecord::SwitchSetting(*prefs, RecordKeyId::ViewBob);
    }
    return settings;
}

} // namespace s30
