// Console commands over the game's own first-person controller (the training ground): `player`
// answers for it through the FPS commands' player-status hook (PlayerStatusHook.h), and `teleport`
// moves it. In scenes without it both behave as the FPS commands do, for the framework's player.
// `look` sets the view of either controller.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/AppContext.h"
#include "app/commands/PlayerStatusHook.h"
#include "app/console/Console.h"
#include "app/console/ConsolePaths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWorld.h"
#include "platform/physics/CharacterMover.h"
#include "player/BodyLook.h"
#include "player/CameraLook.h"
#include "player/playercontroller.h"

namespace s30 {

namespace {

// The first component of type T on an object active in the hierarchy, in scene order.
template <class T> T* FindActive(const Engine& engine) {
    T* found = nullptr;
    engine.ForEachObject([&](GameObject& o) {
        if (!found && o.ActiveInHierarchy()) {
            found = o.GetComponent<T>();
        }
    });
    return found;
}

std::string Status(const playercontroller& player) {
    return "hp=" + FormatFloat(player.Hitpoints()) +
           " pos=" + FormatVec3(player.gameObject().WorldPosition()) +
           " grounded=" + FormatBool(player.Grounded());
}

float FiniteArg(const CommandArgs& a, std::size_t i, const char* what) {
    const float v = a.Float(i);
    if (!std::isfinite(v)) {
        throw ConsoleError{std::string("the ") + what + " must be a finite number"};
    }
    return v;
}

GameObject& PlayerBody(const Engine& engine) {
    if (playercontroller* player = FindActive<playercontroller>(engine)) {
        return player->gameObject();
    }
    if (FpsPlayer* player = FindActive<FpsPlayer>(engine)) {
        return player->gameObject();
    }
    throw ConsoleError{"no player in this scene"};
}

// Yaw is the body's Euler y in the world; pitch is positive up, within the controller's limits.
void SetLook(const Engine& engine, float yaw, float pitchUp) {
    if (playercontroller* player = FindActive<playercontroller>(engine)) {
        if (auto* body = player->gameObject().GetComponent<BodyLook>()) {
            body->SetYaw(yaw);
        }
        if (player->mycamera) {
            if (auto* camera = player->mycamera->GetComponent<CameraLook>()) {
                camera->pitch = std::clamp(-pitchUp, -camera->maxPitch, camera->maxPitch);
            }
        }
        return;
    }
    if (FpsLook* look = FindActive<FpsLook>(engine)) {
        look->yaw = yaw - look->baseOrientation.y;
        look->pitch = -pitchUp - look->baseOrientation.x; // Apply keeps it within the limits
        look->Apply();
        return;
    }
    throw ConsoleError{"no player in this scene"};
}

} // namespace

PlayerStatusHook::PlayerStatusHook(Engine& e) : EngineSubsystem(FrameSlot::Ai), engine(e) {
    engine.AddSubsystem(this);
    Install();
}

PlayerStatusHook::~PlayerStatusHook() {
    engine.RemoveSubsystem(this);
}

void PlayerStatusHook::OnSceneLoaded(Scene& /*scene*/) {
    Install();
}

void PlayerStatusHook::Install() {
    FpsWorld* world = FpsWorld::Of(engine);
    if (!world || !FindActive<playercontroller>(engine)) {
        return;
    }
    Engine* e = &engine;
    world->playerStatus = [e] {
        const playercontroller* player = FindActive<playercontroller>(*e);
        if (!player) {
            throw ConsoleError{"the player is dead"};
        }
        return Status(*player);
    };
}

void RegisterPlayerCommands(AppContext& c) {
    // Replaces the FPS commands' teleport, which knows only the framework's player; so these are
    // registered after them (CommandTable.cpp).
    c.console.Register("teleport", "teleport X Y Z", [&c](const CommandArgs& a) {
        a.Expect(3, 3, "teleport X Y Z");
        const glm::vec3 to{FiniteArg(a, 0, "x"), FiniteArg(a, 1, "y"), FiniteArg(a, 2, "z")};
        GameObject& body = PlayerBody(c.engine);
        if (auto* mover = body.GetComponent<CharacterMover>()) {
            mover->Teleport(to);
        } else {
            body.SetWorldPosition(to);
        }
    });
    c.console.Register("look", "look YAW PITCH", [&c](const CommandArgs& a) {
        a.Expect(2, 2, "look YAW PITCH");
        SetLook(c.engine, FiniteArg(a, 0, "yaw"), FiniteArg(a, 1, "pitch"));
    });
}

} // namespace s30
