#pragma once
// The body left where the player died (the controller's `Deadplayer` template, copied at the
// player's place): it carries its own view camera near the ground, lies for `lieSeconds` of game
// time, then loads the current scene again, so the player starts over.
#include "platform/engine/Component.h"
#include "platform/engine/Sequence.h"

namespace s30 {

class DeadBody : public CloneableComponent<DeadBody> {
public:
    float lieSeconds = 3.0f;
    // The view from the ground: height of the camera and how far it rolls over.
    float viewHeight = 0.3f;
    float viewRoll = 75.0f;

    // Runs when the copy first becomes active: gives it a camera (the player's went with it).
    void Awake() override;
    // Runs before the copy's first frame: starts the wait before the scene starts over.
    void Start() override;

private:
    Sequence LieThenStartOver();
};

} // namespace s30
