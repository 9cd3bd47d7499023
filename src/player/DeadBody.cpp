/*
 * Gives the body a camera on waking, then starts a sequence that waits and reloads the scene by
 * its current build index.
 */
#include "player/DeadBody.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/scene/CameraComponent.h"

namespace s30 {

void DeadBody::Awake() {
    // Cameras are not copied with templates, so the copy makes its own.
    if (gameObject().GetComponentInChildren<CameraComponent>()) {
        // A camera already on the body or below it is kept, so there are never two from here.
        return;
    }
    GameObject& view = gameObject().AddChild("DeadView");
    view.transform.localPosition = {0.0f, viewHeight, 0.0f};
    view.transform.localEulerAngles = {-15.0f, 0.0f, viewRoll};
    view.AddComponent<CameraComponent>();
}

void DeadBody::Start() {
    StartSequence(LieThenStartOver());
}

Sequence DeadBody::LieThenStartOver() {
    co_await WaitForSeconds{lieSeconds};
    engine().LoadScene(engine().buildIndex());
}

} // namespace s30
