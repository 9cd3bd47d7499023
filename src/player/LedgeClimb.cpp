/*
 * Teleports an entering player to the marker and counts it; without the tag, marker or
 * CharacterMover nothing happens.
 */
#include "player/LedgeClimb.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterMover.h"

namespace s30 {

void LedgeClimb::OnTriggerEnter(GameObject& other) {
    if (other.tag != "Player" || !ledgeTop) {
        return;
    }
    if (CharacterMover* mover = other.GetComponent<CharacterMover>()) {
        mover->Teleport(ledgeTop->WorldPosition());
        ++climbCount;
    }
}

} // namespace s30
