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
        // The visit still goes over the remaining objects, so this return keeps the first active
        // match from being replaced.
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
    // An inactive match counts only when no object active in the hierarchy has the component. The
    // result is null when neither was found.
    return active ? active : inactive;
}

// For commands that cannot work without the run state: they get a reference, or end with a console
// error before touching anything.
FpsWorld& RequireWorld(const Engine& engine) {
    FpsWorld* world = FpsWorld::Of(engine);
    if (!world) {
        throw ConsoleError{"this run has no FPS world"};
    }
    return *world;
}

// The player may sit on an inactive object, because FindComponent falls back to one.
FpsPlayer& RequirePlayer(const Engine& engine) {
    FpsPlayer* player = FindComponent<FpsPlayer>(engine);
    if (!player) {
        throw ConsoleError{"no FPS player in this scene"};
    }
    return *player;
}

// Enemy number a[0] (from 0) of the current group.
GameObject& RequireEnemy(const Engine& engine, const CommandArgs& a) {
    GameObject* group = RequireWorld(engine).currentEnemyGroup;
    if (!group) {
        throw ConsoleError{"no current enemy group"};
    }
    // The number counts the group's direct children with no filter for inactive or dead ones. In a
    // group of three, 0 to 2 are accepted and 3 is refused.
    const int index = a.Int(0);
    if (index < 0 || std::size_t(index) >= group->ChildCount()) {
        throw ConsoleError{"no enemy " + a[0] + " in " + group->name() + " (it has " +
                           std::to_string(group->ChildCount()) + ")"};
    }
    return *group->Child(std::size_t(index));
}

// Searches depth first, an object before its children, and returns the first hit location of the
// region. Where several parts share a region, such as two arms, the one met first in the tree
// takes the hit. Gives null when the region is absent.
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
    // Rounding in the addition can leave the measured distance just short. Each step moves x to
    // the next float, about 0.00006 when x is near 1000, and the distance is measured again.
    for (int i = 0; i < 8 && glm::distance(part, attacker) < distance; ++i) {
        attacker.x = std::nextafter(attacker.x, INFINITY);
    }
    // Steps back towards the part while the distance still holds, which undoes rounding that went
    // too far. The cap also ends the walk for distance 0, where no measured distance can be
    // smaller.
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

// The match is exact, so `On` or `1` gets the usage error. The caller passes the usage text of its
// own command.
bool OnOffWord(const std::string& word, const char* usage) {
    if (word == "on") {
        return true;
    }
    if (word == "off") {
        return false;
    }
    throw ConsoleError{std::string("usage: ") + usage};
}

bool OnOff(const CommandArgs& a, const char* usage) {
    a.Expect(1, 1, usage);
    return OnOffWord(a[0], usage);
}

// Stops infinities and NaN before they reach positions or damage. A later range test would not
// catch NaN, since `distance < 0` is false for it.
float FiniteArg(const CommandArgs& a, std::size_t i, const char* what) {
    const float v = a.Float(i);
    if (!std::isfinite(v)) {
        throw ConsoleError{std::string("the ") + what + " must be a finite number"};
    }
    return v;
}

// Reads three arguments starting at `first`, so callers check the argument count beforehand.
// Braced initialisers are evaluated left to right, so the first bad coordinate is the one named in
// the error.
glm::vec3 PointArg(const CommandArgs& a, std::size_t first) {
    return {FiniteArg(a, first, "x"), FiniteArg(a, first + 1, "y"), FiniteArg(a, first + 2, "z")};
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
    // Every pair ends in a space, so the last one is dropped. The line cannot be empty here, as
    // pop_back requires.
    line.pop_back();
    return line;
}

// `enemy I place|state|hold …`: sets a scene up with one enemy of the current group.
void RegisterEnemyStaging(AppContext& c) {
    // Static, so the handler can use it without a capture after this function has returned.
    static constexpr const char* kUsage =
        "enemy I place X Y Z YAW | enemy I state NAME [X Y Z] | enemy I hold on|off";
    c.console.Register("enemy", kUsage, [&c](const CommandArgs& a) {
        // Only the outer bounds for all forms; each verb checks its own count below.
        a.Expect(2, 6, kUsage);
        GameObject& enemy = RequireEnemy(c.engine, a);
        auto* brain = enemy.GetComponent<EnemyBrain>();
        if (!brain) {
            throw ConsoleError{enemy.Path() + " has no enemy brain"};
        }
        const std::string& verb = a[1];
        // Handled before the death check, so a dead enemy can still be held or released, while
        // `place` and `state` are refused for it.
        if (verb == "hold") {
            a.Expect(3, 3, "enemy I hold on|off");
            brain->held = OnOffWord(a[2], "enemy I hold on|off");
            return;
        }
        if (brain->state() == BrainStateId::Dead) {
            throw ConsoleError{enemy.Path() + " is dead"};
        }
        if (verb == "place") {
            a.Expect(6, 6, "enemy I place X Y Z YAW");
            brain->PlaceAt(PointArg(a, 2), FiniteArg(a, 5, "yaw"));
            return;
        }
        if (verb == "state") {
            if (a.size() != 3 && a.size() != 6) {
                throw ConsoleError{"usage: enemy I state NAME [X Y Z]"};
            }
            const auto state = BrainStateNamed(a[2]);
            if (!state) {
                throw ConsoleError{"unknown state '" + a[2] + "' (" + BrainStateNames() + ")"};
            }
            const FpsPlayer* player = FindComponent<FpsPlayer>(c.engine);
            // The position handed to Stage is the point given, else the player's position, else
            // the enemy's own when the scene has no player. With six words the point is words 3 to
            // 5, counted from 0.
            const glm::vec3 believed = a.size() == 6 ? PointArg(a, 3)
                                       : player      ? player->gameObject().WorldPosition()
                                                     : enemy.WorldPosition();
            // False means that the state cannot be staged by command; the message then says where
            // such states come from.
            if (!brain->Stage(*state, believed)) {
                throw ConsoleError{"'" + a[2] +
                                   "' comes only from the world: a climb where a route meets a ladder, " +
                                   "death from hits"};
            }
            return;
        }
        throw ConsoleError{std::string("usage: ") + kUsage};
    });
    c.console.RegisterCompleter("enemy", [](const std::vector<std::string>& before) {
        std::vector<std::string> words;
        // `before` holds the arguments already entered. The enemy number comes first and gets no
        // suggestions, so the verbs are offered once one word is there.
        if (before.size() == 1) {
            words = {"hold", "place", "state"};
        } else if (before.size() == 2 && before[1] == "hold") {
            words = {"on", "off"};
        } else if (before.size() == 2 && before[1] == "state") {
            // Relies on Dead being the last state and on the values running from 0 without gaps; a
            // state added after it would be left out of the suggestions.
            for (int i = 0; i <= int(BrainStateId::Dead); ++i) {
                words.emplace_back(BrainStateName(BrainStateId(i)));
            }
        }
        return words;
    });
}

} // namespace

// The handlers capture only the context and look objects up on each call, so none of them keeps a
// pointer into a scene that a load has replaced.
void RegisterFpsCommands(AppContext& c) {
    Console& con = c.console;

    con.Register("hit", "hit I PART DAMAGE DIST [explosion] [npc]", [&c](const CommandArgs& a) {
        const char* usage = "hit I PART DAMAGE DIST [explosion] [npc]";
        a.Expect(4, 6, usage);
        bool explosion = false;
        bool npc = false;
        // The optional flags may come in either order, and repeating one changes nothing.
        for (std::size_t i = 4; i < a.size(); ++i) {
            if (a[i] == "explosion") {
                explosion = true;
            } else if (a[i] == "npc") {
                npc = true;
            } else {
                throw ConsoleError{"unknown flag '" + a[i] + "' (explosion, npc)"};
            }
        }
        GameObject& enemy = RequireEnemy(c.engine, a);
        const auto region = ParseBodyRegion(a[1]);
        if (!region) {
            throw ConsoleError{"unknown body part '" + a[1] + "' (head, torso, arm, leg)"};
        }
        const float damage = FiniteArg(a, 2, "damage");
        const float distance = FiniteArg(a, 3, "distance");
        // AttackerAt compares against a measured distance, which is never negative, so it could
        // not meet such a request.
        if (distance < 0.0f) {
            throw ConsoleError{"the distance must not be negative"};
        }
        HitLocation* part = FindPart(enemy, *region);
        if (!part) {
            throw ConsoleError{enemy.Path() + " has no " + a[1] + " hit location"};
        }
        const FpsPlayer* player = FindComponent<FpsPlayer>(c.engine);
        // The direction runs along -x because AttackerAt puts the attacker on the +x side of the
        // part. The player's object is passed even with `npc`, which changes only the flag after
        // it; a scene without a player passes null.
        part->ApplyHit(damage, {-1.0f, 0.0f, 0.0f}, AttackerAt(part->gameObject().WorldPosition(), distance),
                       player ? &player->gameObject() : nullptr, !npc, explosion);
    });

    con.Register("damage", "damage AMOUNT", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "damage AMOUNT");
        RequirePlayer(c.engine).ApplyUnconditionalDamage(FiniteArg(a, 0, "amount"));
    });

    con.Register("player", "player", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "player");
        // When the world supplies its own status function, that text replaces the line below and
        // no FpsPlayer is needed in the scene.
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

    // The right side of an assignment is evaluated first, so a wrong word is reported before a
    // missing world, and the switch keeps its value in both cases. The same goes for `ai`.
    con.Register("god", "god on|off",
                 [&c](const CommandArgs& a) { RequireWorld(c.engine).godMode = OnOff(a, "god on|off"); });
    con.Register("ai", "ai on|off",
                 [&c](const CommandArgs& a) { RequireWorld(c.engine).aiEnabled = OnOff(a, "ai on|off"); });

    con.Register("teleport", "teleport X Y Z", [&c](const CommandArgs& a) {
        a.Expect(3, 3, "teleport X Y Z");
        const glm::vec3 to = PointArg(a, 0);
        GameObject& body = RequirePlayer(c.engine).gameObject();
        // A body with a CharacterMover is moved through it, so the mover takes part in the jump;
        // the position is set directly only on a body without one.
        if (auto* mover = body.GetComponent<CharacterMover>()) {
            mover->Teleport(to);
        } else {
            body.SetWorldPosition(to);
        }
    });

    RegisterEnemyStaging(c);

    con.Register("enemies", "enemies", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "enemies");
        const GameObject* group = RequireWorld(c.engine).currentEnemyGroup;
        // No current group prints nothing and counts as success, unlike `hit` and `enemy`, which
        // throw in RequireEnemy.
        if (!group) {
            return;
        }
        for (const auto& enemy : group->Children()) {
            const auto* damage = enemy->GetComponent<CharacterDamage>();
            const auto* brain = enemy->GetComponent<EnemyBrain>();
            const auto* animator = enemy->GetComponent<EnemyAnimator>();
            // A missing component does not drop the line: hit points then read (none), and state
            // or anim read idle. So `idle` can also mean that the enemy has no brain or no
            // animator.
            c.console.Print(enemy->Path() + " " + FormatBool(enemy->ActiveInHierarchy()) + " " +
                            (damage ? FormatFloat(damage->hitPoints) : std::string("(none)")) + " " +
                            FormatVec3(enemy->WorldPosition()) +
                            " state=" + (brain ? BrainStateName(brain->state()) : "idle") +
                            " anim=" + (animator ? SoldierAnimName(animator->anim()) : "idle"));
        }
    });
}

} // namespace s30
