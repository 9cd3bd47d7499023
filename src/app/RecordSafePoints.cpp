#include "app/RecordSafePoints.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace s30 {

void RecordSafePoints::OnSceneLoadStarted(int /*buildIndex*/) {
    loadSafePointDue = true;
}

void RecordSafePoints::EndFrame() {
    // The first frame of a run shows its first picture as soon as it can.
    if (loadSafePointDue && engine.frameCount() > 1) {
        loadSafePointDue = false;
        prefs.SafePoint();
    }
}

void RecordSafePoints::ApplicationPause(bool paused) {
    if (paused) {
        prefs.SafePoint();
    }
}

} // namespace s30
