/*
 * Decides whether a widget takes input, and detaches it from the UI system's pointers and focus
 * when it is disabled.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"

namespace s30 {

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
    // The walk starts at the widget's own object, so a group there counts too.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable) {
            return false;
        }
    }
    return true;
}

void Selectable::OnDisable() {
    if (auto* ui = engine().Get<UiSystem>()) {
        ui->ReleasePointersOn(*this);
        ui->ForgetFocus(*this);
    }
}

} // namespace s30
