/*
 * Copies GameUI's two static toggle flags onto the badges, switching a badge only when its state
 * differs.
 */
#include "mission/ToggleMarks.h"

#include "mission/GameUI.h"
#include "platform/engine/GameObject.h"

namespace s30 {

namespace {

void Show(GameObject* mark, bool shown) {
    if (mark && mark->activeSelf() != shown) {
        mark->SetActive(shown);
    }
}

} // namespace

void ToggleMarks::Follow() {
    Show(zoomOn, GameUI::doZoom);
    Show(sprintOn, GameUI::doSprint);
}

} // namespace s30
