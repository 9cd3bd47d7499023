#pragma once
// What a shot looks like, for the player's weapons and for enemies: the muzzle flash (through the
// muzzle's LightFlash), a tracer, the spent case, and what the round does where it lands. All of it
// goes to the run's Effects pools; without that service (headless tests of the framework) nothing
// is shown and nothing else changes.
#include <glm/glm.hpp>

#include "platform/render/scene/Effects.h"

namespace s30 {

class Engine;
class GameObject;
class LightFlash;

struct ShotEffects {
    // Every how many of the player's rounds a tracer flies.
    static constexpr int kTracerEvery = 3;

    // An enemy's shot: its muzzle flashes (sprite and light) and a tracer flies from the muzzle to
    // `end`, where the round stopped (or ran out of range). The AI calls this once per round.
    static void EnemyShot(LightFlash& muzzle, glm::vec3 end);
    // A spent case thrown out to the right of a player's weapon pointing along `forward`.
    static void EjectCasing(Engine& engine, glm::vec3 muzzle, glm::vec3 forward);
    // A round that struck level geometry at `point`: a bullet hole and the surface's puff.
    static void LevelHit(Engine& engine, const GameObject* struck, glm::vec3 point, glm::vec3 normal);
    // A round that struck a body part; headshots burst bigger.
    static void BodyHit(Engine& engine, glm::vec3 point, glm::vec3 direction, bool head);
    // The puff style of whatever the struck object (or a parent) is made of.
    static ImpactStyle StyleOf(const GameObject* struck);
};

} // namespace s30
