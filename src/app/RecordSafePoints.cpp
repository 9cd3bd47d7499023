#include "app/RecordSafePoints.h"

#include "platform/prefs/PreferenceStore.h"

namespace s30 {

void RecordSafePoints::OnSceneLoaded(Scene& /*scene*/) {
    prefs.SafePoint();
}

void RecordSafePoints::ApplicationPause(bool paused) {
    if (paused) {
        prefs.SafePoint();
    }
}

} // namespace s30
