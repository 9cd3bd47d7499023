// Console commands over the game's own first-person controller (the training ground): `player`
// answers for it through the FPS commands' player-status hook (PlayerStatusHook.h), and `teleport`
// moves it. In scenes without it both behave as the FPS commands do, for the framework's player.
// `look` sets the view of either controller and `view` reads its camera.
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
#include "platform/fps/ViewModel.h"
#include "platform/physics/CharacterMover.h"
#include "platform/render/scene/CameraComponent.h"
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

// The play camera as the player sees it: its field of view now, the kick and the shake on it, and
// how strongly the weapon in hand bobs now (0 at rest or with the bob off), each to a thousandth.
std::string DescribeView(const Engine& engine) {
    const ViewModel* viewModel = FindActive<ViewModel>(engine);
    const float bob = viewModel ? viewModel->animator().bob() : 0.0f;
    float fov = 0.0f, kick = 0.0f, shake = 0.0f;
    if (playercontroller* player = FindActive<playercontroller>(engine); player && player->mycamera) {
        const auto* camera = player->mycamera->GetComponent<CameraComponent>();
        const auto* look = player->mycamera->GetComponent<CameraLook>();
        fov = camera ? camera->verticalFovDegrees : 0.0f;
        kick = look ? look->kick() : 0.0f;
    } else if (const FpsLook* look = FindActive<FpsLook>(engine)) {
        fov = look->fieldOfView;
        kick = look->recoilPitch();
        shake = look->shake();
    } else {
        throw ConsoleError{"no player in this scene"};
    }
    // To a thousandth: kicks and easings die away without ever quite reaching their rest.
    const auto shown = [](float v) { return FormatFloat(std::round(v * 1000.0f) / 1000.0f); };
    return "fov=" + shown(fov) + " kick=" + shown(kick) + " shake=" + shown(shake) + " bob=" + shown(bob);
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
    c.console.Register("view", "view", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "view");
        c.console.Print(DescribeView(c.engine));
    });
}

} // namespace s30
