// Console commands over the FPS framework: hits on enemy body parts, damage to the player, the
// player's state, the input component, the run's god-mode and AI switches, and teleporting.
//
// The framework's run state (FpsWorld) belongs to the run (RunServices); the commands borrow it
// through the engine each time they run, so god mode and the AI switch survive scene loads.
#include <cmath>
#include <string>

#include "app/AppContext.h"
#include "app/console/Console.h"
#include "app/console/ConsolePaths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyAnimator.h"
#include "platform/fps/EnemyBrain.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/HitLocation.h"
#include "platform/physics/CharacterMover.h"

namespace s30 {

namespace {

// The first component of type T in scene order, preferring objects active in the hierarchy.
template <class T> T* FindComponent(const Engine& engine) {
    T* inactive = nullptr;
    T* active = nullptr;
    engine.ForEachObject([&](GameObject& o) {
        if (active) {
            return;
        }
        if (T* t = o.GetComponent<T>()) {
            if (o.ActiveInHierarchy()) {
                active = t;
            } else if (!inactive) {
                inactive = t;
            }
        }
    });
    return active ? active : inactive;
}

FpsWorld& RequireWorld(const Engine& engine) {
    FpsWorld* world = FpsWorld::Of(engine);
    if (!world) {
        throw ConsoleError{"this run has no FPS world"};
    }
    return *world;
}

FpsPlayer& RequirePlayer(const Engine& engine) {
    FpsPlayer* player = FindComponent<FpsPlayer>(engine);
    if (!player) {
        throw ConsoleError{"no FPS player in this scene"};
    }
    return *player;
}

HitLocation* FindPart(const GameObject& o, BodyRegion region) {
    if (auto* part = o.GetComponent<HitLocation>(); part && part->region == region) {
        return part;
    }
    for (const auto& child : o.Children()) {
        if (HitLocation* part = FindPart(*child, region)) {
            return part;
        }
    }
    return nullptr;
}

// A point `distance` from `part` along +x whose float distance to it is at least `distance` and as
// close to it as floats allow, so 15 reads as 15 and not 14.999999.
glm::vec3 AttackerAt(glm::vec3 part, float distance) {
    glm::vec3 attacker = part + glm::vec3(distance, 0.0f, 0.0f);
    for (int i = 0; i < 8 && glm::distance(part, attacker) < distance; ++i) {
        attacker.x = std::nextafter(attacker.x, INFINITY);
    }
    for (int i = 0; i < 8; ++i) {
        glm::vec3 closer = attacker;
        closer.x = std::nextafter(closer.x, -INFINITY);
        if (glm::distance(part, closer) < distance) {
            break;
        }
        attacker = closer;
    }
    return attacker;
}

bool OnOff(const CommandArgs& a, const char* usage) {
    a.Expect(1, 1, usage);
    if (a[0] == "on") {
        return true;
    }
    if (a[0] == "off") {
        return false;
    }
    throw ConsoleError{std::string("usage: ") + usage};
}

float FiniteArg(const CommandArgs& a, std::size_t i, const char* what) {
    const float v = a.Float(i);
    if (!std::isfinite(v)) {
        throw ConsoleError{std::string("the ") + what + " must be a finite number"};
    }
    return v;
}

std::string DescribeInput(const FpsInput& in) {
    auto flag = [](const char* name, bool v) { return std::string(name) + "=" + FormatBool(v) + " "; };
    auto number = [](const char* name, float v) { return std::string(name) + "=" + FormatFloat(v) + " "; };
    std::string line = flag("fire", in.fireHeld) + flag("zoom", in.zoomHeld) + flag("jump", in.jumpPressed) +
                       flag("crouch", in.crouchHeld) + flag("sprint", in.sprintHeld) +
                       flag("nextWeapon", in.selectNextWeaponPressed) + number("moveX", in.moveX) +
                       number("moveY", in.moveY) + number("lookX", in.lookX) + number("lookY", in.lookY) +
                       flag("toggleCamera", in.toggleCameraPressed) +
                       flag("previousWeapon", in.selectPreviousWeaponPressed) +
                       flag("reload", in.reloadPressed) + flag("grenade", in.grenadePressed);
    line.pop_back();
    return line;
}

} // namespace

void RegisterFpsCommands(AppContext& c) {
    Console& con = c.console;

    con.Register("hit", "hit I PART DAMAGE DIST [explosion] [npc]", [&c](const CommandArgs& a) {
        const char* usage = "hit I PART DAMAGE DIST [explosion] [npc]";
        a.Expect(4, 6, usage);
        bool explosion = false;
        bool npc = false;
        for (std::size_t i = 4; i < a.size(); ++i) {
            if (a[i] == "explosion") {
                explosion = true;
            } else if (a[i] == "npc") {
                npc = true;
            } else {
                throw ConsoleError{"unknown flag '" + a[i] + "' (explosion, npc)"};
            }
        }
        GameObject* group = RequireWorld(c.engine).currentEnemyGroup;
        if (!group) {
            throw ConsoleError{"no current enemy group"};
        }
        const int index = a.Int(0);
        if (index < 0 || std::size_t(index) >= group->ChildCount()) {
            throw ConsoleError{"no enemy " + a[0] + " in " + group->name() + " (it has " +
                               std::to_string(group->ChildCount()) + ")"};
        }
        const auto region = ParseBodyRegion(a[1]);
        if (!region) {
            throw ConsoleError{"unknown body part '" + a[1] + "' (head, torso, arm, leg)"};
        }
        const float damage = FiniteArg(a, 2, "damage");
        const float distance = FiniteArg(a, 3, "distance");
        if (distance < 0.0f) {
            throw ConsoleError{"the distance must not be negative"};
        }
        GameObject& enemy = *group->Child(std::size_t(index));
        HitLocation* part = FindPart(enemy, *region);
        if (!part) {
            throw ConsoleError{enemy.Path() + " has no " + a[1] + " hit location"};
        }
        const FpsPlayer* player = FindComponent<FpsPlayer>(c.engine);
        part->ApplyHit(damage, {-1.0f, 0.0f, 0.0f}, AttackerAt(part->gameObject().WorldPosition(), distance),
                       player ? &player->gameObject() : nullptr, !npc, explosion);
    });

    con.Register("damage", "damage AMOUNT", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "damage AMOUNT");
        RequirePlayer(c.engine).ApplyUnconditionalDamage(FiniteArg(a, 0, "amount"));
    });

    con.Register("player", "player", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "player");
        if (const FpsWorld& world = RequireWorld(c.engine); world.playerStatus) {
            c.console.Print(world.playerStatus());
            return;
        }
        const FpsPlayer& player = RequirePlayer(c.engine);
        c.console.Print("hp=" + FormatFloat(player.hitPoints) +
                        " pos=" + FormatVec3(player.gameObject().WorldPosition()) +
                        " grounded=" + FormatBool(player.grounded()));
    });

    con.Register("input", "input", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "input");
        const FpsInput* input = FindComponent<FpsInput>(c.engine);
        if (!input) {
            throw ConsoleError{"no FPS input component in this scene"};
        }
        c.console.Print(DescribeInput(*input));
    });

    con.Register("god", "god on|off",
                 [&c](const CommandArgs& a) { RequireWorld(c.engine).godMode = OnOff(a, "god on|off"); });
    con.Register("ai", "ai on|off",
                 [&c](const CommandArgs& a) { RequireWorld(c.engine).aiEnabled = OnOff(a, "ai on|off"); });

    con.Register("teleport", "teleport X Y Z", [&c](const CommandArgs& a) {
        a.Expect(3, 3, "teleport X Y Z");
        const glm::vec3 to{FiniteArg(a, 0, "x"), FiniteArg(a, 1, "y"), FiniteArg(a, 2, "z")};
        GameObject& body = RequirePlayer(c.engine).gameObject();
        if (auto* mover = body.GetComponent<CharacterMover>()) {
            mover->Teleport(to);
        } else {
            body.SetWorldPosition(to);
        }
    });

    con.Register("enemies", "enemies", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "enemies");
        const GameObject* group = RequireWorld(c.engine).currentEnemyGroup;
        if (!group) {
            return;
        }
        for (const auto& enemy : group->Children()) {
            const auto* damage = enemy->GetComponent<CharacterDamage>();
            const auto* brain = enemy->GetComponent<EnemyBrain>();
            const auto* animator = enemy->GetComponent<EnemyAnimator>();
            c.console.Print(enemy->Path() + " " + FormatBool(enemy->ActiveInHierarchy()) + " " +
                            (damage ? FormatFloat(damage->hitPoints) : std::string("(none)")) + " " +
                            FormatVec3(enemy->WorldPosition()) +
                            " state=" + (brain ? BrainStateName(brain->state()) : "idle") +
                            " anim=" + (animator ? SoldierAnimName(animator->anim()) : "idle"));
        }
    });
}

} // namespace s30
