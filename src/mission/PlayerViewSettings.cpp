/*
 * Reads the view settings from the record each frame and writes them to the look and the view
 * model, either of which may be missing.
 */
#include "mission/PlayerViewSettings.h"

#include "platform/engine/Engine.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/ViewModel.h"
#include "platform/prefs/PreferenceStore.h"
#include "record/ViewSettings.h"

namespace s30 {

void PlayerViewSettings::Start() {
    Apply();
    // Needs the normal field of view that Apply has just written; Update never touches the one in
    // use.
    if (look && !look->zoomed()) {
        look->fieldOfView = look->normalFieldOfView;
        look->Apply();
    }
}

void PlayerViewSettings::Update() {
    Apply();
}

void PlayerViewSettings::Apply() {
    const ViewSettings view = ViewSettings::Read(engine().Get<PreferenceStore>());
    if (look) {
        look->normalFieldOfView = view.fieldOfView;
        look->shakeScale = view.shakeScale();
    }
    if (viewModel) {
        viewModel->bobShare = view.bobShare();
    }
}

} // namespace s30
