/*
 * Switches on a collider elsewhere when its own trigger is entered; a missing or already enabled
 * target changes nothing.
 */
#include "player/EdgeClimbTriggerActivate.h"

#include "platform/physics/BoxCollider.h"

namespace s30 {

void EdgeClimbTriggerActivate::OnTriggerEnter(GameObject& /*other*/) {
    if (triggerToActivate && !triggerToActivate->enabled()) {
        triggerToActivate->SetEnabled(true);
    }
}

} // namespace s30
