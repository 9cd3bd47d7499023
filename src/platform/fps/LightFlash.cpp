#include "platform/fps/LightFlash.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace s30 {

void LightFlash::Flash(float seconds) {
    litUntil = engine().time() + double(seconds);
}

bool LightFlash::Lit() const {
    return gameObject().ActiveInHierarchy() && engine().time() < litUntil;
}

glm::vec3 LightFlash::LightPosition() const {
    return gameObject().WorldPosition() + gameObject().Forward() * offset;
}

} // namespace s30
