/*
 * Finds the point on the line between two markers at the player's height and writes it, with the
 * climbing state, into the playercontroller. It sets fields only and does not move the player
 * itself.
 */
#include "player/Ladder1.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "player/PlayerMath.h"
#include "player/playercontroller.h"

namespace s30 {

void Ladder1::Start() {
    if (ladderTop && ladderBottom) {
        direction = Normalised(ladderTop->WorldPosition() - ladderBottom->WorldPosition());
    }
}

void Ladder1::OnTriggerStay(GameObject& other) {
    if (other.tag != "Player" || !ladderTop || !ladderBottom) {
        return;
    }
    playercontroller* player = other.GetComponent<playercontroller>();
    if (!player) {
        return;
    }
    ControllerY = other.WorldPosition().y;

    // Read every step, so markers may move.
    const glm::vec3 top = ladderTop->WorldPosition();
    const glm::vec3 bottom = ladderBottom->WorldPosition();
    delta = top - bottom;
    lengthDiagonal = std::fabs(std::sqrt(delta.x * delta.x + delta.z * delta.z));

    // A ladder with no rise has no height to measure along; it keeps the player at its foot.
    if (lengthDiagonal != 0.0f && delta.y != 0.0f) {
        // The share of the height climbed is applied to the horizontal run. With the bottom at (0,
        // 0, 0), the top at (3, 4, 0) and the player at height 2, lengthB is 1.5 and the point is
        // (1.5, 2, 0).
        lengthB = lengthDiagonal * (ControllerY - bottom.y) / delta.y;
        wantedZ = bottom.z + delta.z * (lengthB / lengthDiagonal);
        wantedX = bottom.x + delta.x * (lengthB / lengthDiagonal);
    } else {
        wantedZ = bottom.z;
        wantedX = bottom.x;
    }
    wantedLadderposition = {wantedX, ControllerY, wantedZ};

    player->climbdirection = direction;
    player->climbladder = true;
    player->ladderposition = wantedLadderposition;
    player->ladderforward = -gameObject().Forward();
}

void Ladder1::OnTriggerExit(GameObject& other) {
    if (other.tag != "Player") {
        return;
    }
    // Only the flag is cleared; the other ladder fields keep their last values.
    if (playercontroller* player = other.GetComponent<playercontroller>()) {
        player->climbladder = false;
    }
}

} // namespace s30
