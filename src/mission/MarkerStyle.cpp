/*
 * Gives each HUD marker one of its two sprites, according to the colour-blind setting.
 */
#include "mission/MarkerStyle.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "record/PlayerRecord.h"

namespace s30 {

void MarkerStyle::Follow() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    const bool safe = prefs && PlayerRecord::SwitchSetting(*prefs, RecordKeyId::ColourBlindMarkers);
    shownSafe = safe;
    for (const Marker& marker : markers) {
        const ImageData* wanted = safe ? marker.safe : marker.standard;
        // Assigned only on a difference; a sprite changed elsewhere is put back at the next
        // Update.
        if (marker.image && marker.image->sprite != wanted) {
            marker.image->sprite = wanted;
        }
    }
}

} // namespace s30
