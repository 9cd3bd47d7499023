// Scene 3, the training ground: a walled yard to try the game's own first-person controller in. From
// the spawn point at the south end the player sees pop-up targets to the right, two platforms ahead
// (a vertical ladder on the left one, a leaning ladder on the right one), the drop tower at the far
// end (its ladder is long and its fall hurts), a low slab to crawl under on the left and a dim shed
// with flickering lamps on the right; far right, a painted band arms the climb-up trigger of the
// ledge behind it. Reached with `--scene 3` only; Escape quits.
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/InputState.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/SceneEnvironment.h"
#include "player/playercontroller.h"
#include "scenes/SceneBuilders.h"
#include "scenes/training/PlayerRig.h"
#include "scenes/training/TrainingParts.h"
#include "scenes/training/YardBuilder.h"

namespace s30 {

namespace {

constexpr glm::vec3 kSpawn{0.0f, 0.0f, -30.0f};
// With the default 2 s threshold a fall hurts only from higher than about 45 m; from the tower's
// 60 m it lasts some 2.3 s and costs about 180 hit points.
constexpr float kFallDamage = 40.0f;
constexpr float kTowerHeight = 60.0f;

void BuildEnvironment(Scene& scene) {
    SceneEnvironment& env = scene.CreateRoot("Environment").AddComponent<SceneEnvironment>();
    env.sun.direction = glm::normalize(glm::vec3(0.35f, -0.75f, 0.55f));
    env.sun.colour = {1.0f, 0.95f, 0.85f};
    env.sun.intensity = 1.05f;
    // Faces turned from the sun keep their texture readable.
    env.sun.ambient = {0.46f, 0.48f, 0.53f};
    env.fog.enabled = true;
    env.fog.colour = {0.66f, 0.74f, 0.82f};
    env.fog.start = 45.0f;
    env.fog.end = 230.0f;
    env.clearColour = env.fog.colour;
}

void BuildGroundAndWalls(YardBuilder& yard) {
    yard.Block("Ground", {-50.0f, -1.0f, -50.0f}, {50.0f, 0.0f, 50.0f}, Finish::Ground);
    yard.Block("WallNorth", {-50.0f, 0.0f, 49.0f}, {50.0f, 3.0f, 50.0f}, Finish::Brick);
    yard.Block("WallSouth", {-50.0f, 0.0f, -50.0f}, {50.0f, 3.0f, -49.0f}, Finish::Brick);
    yard.Block("WallWest", {-50.0f, 0.0f, -49.0f}, {-49.0f, 3.0f, 49.0f}, Finish::Brick);
    yard.Block("WallEast", {49.0f, 0.0f, -49.0f}, {50.0f, 3.0f, 49.0f}, Finish::Brick);
}

// A concrete platform with a parapet on three sides, open on its south face where the ladder stands.
void BuildPlatform(YardBuilder& yard, const std::string& name, glm::vec3 from, glm::vec3 to) {
    yard.Block(name, from, to, Finish::Concrete);
    const float top = to.y;
    yard.Block(name + "ParapetNorth", {from.x, top, to.z - 0.2f}, {to.x, top + 0.9f, to.z}, Finish::Concrete);
    yard.Block(name + "ParapetWest", {from.x, top, from.z}, {from.x + 0.2f, top + 0.9f, to.z - 0.2f},
               Finish::Concrete);
    yard.Block(name + "ParapetEast", {to.x - 0.2f, top, from.z}, {to.x, top + 0.9f, to.z - 0.2f},
               Finish::Concrete);
}

void BuildLadders(YardBuilder& yard, GameObject& root) {
    BuildPlatform(yard, "VerticalLadderPlatform", {-14.0f, 0.0f, -6.0f}, {-8.0f, 5.0f, 0.0f});
    BuildLadder(yard, root, {"VerticalLadder", {-11.0f, 0.0f, -6.45f}, {-11.0f, 5.0f, -6.45f}});

    BuildPlatform(yard, "LeaningLadderPlatform", {8.0f, 0.0f, -6.0f}, {14.0f, 3.0f, 0.0f});
    LadderLayout leaning{"LeaningLadder", {11.0f, 0.0f, -8.0f}, {11.0f, 3.0f, -6.45f}};
    leaning.railOffset = 0.4f;
    BuildLadder(yard, root, leaning);
}

// The drop tower: climbed by its long ladder, left by walking off its open north edge.
void BuildDropTower(YardBuilder& yard, GameObject& root) {
    yard.Block("DropTower", {-3.0f, 0.0f, 22.0f}, {3.0f, kTowerHeight, 28.0f}, Finish::Concrete);
    yard.Block("DropTowerParapetWest", {-3.0f, kTowerHeight, 22.0f}, {-2.8f, kTowerHeight + 0.9f, 28.0f},
               Finish::Concrete);
    yard.Block("DropTowerParapetEast", {2.8f, kTowerHeight, 22.0f}, {3.0f, kTowerHeight + 0.9f, 28.0f},
               Finish::Concrete);
    yard.Decal({-2.8f, kTowerHeight, 27.4f}, {2.8f, kTowerHeight + 0.02f, 28.0f}, Finish::Hazard);
    yard.Decal({-3.0f, 0.0f, 28.0f}, {3.0f, 0.02f, 34.0f}, Finish::Hazard);
    BuildLadder(yard, root, {"DropTowerLadder", {0.0f, 0.0f, 21.55f}, {0.0f, kTowerHeight, 21.55f}});
}

// A slab 1.5 m above the ground between two low walls: only a crouched player gets under it.
void BuildCrawl(YardBuilder& yard, GameObject& root) {
    yard.Block("CrawlWallWest", {-26.0f, 0.0f, 8.0f}, {-25.5f, 1.5f, 18.0f}, Finish::Concrete);
    yard.Block("CrawlWallEast", {-20.5f, 0.0f, 8.0f}, {-20.0f, 1.5f, 18.0f}, Finish::Concrete);
    yard.Block("CrawlSlab", {-26.0f, 1.5f, 8.0f}, {-20.0f, 1.9f, 18.0f}, Finish::Concrete);
    yard.Decal({-25.5f, 0.0f, 7.0f}, {-20.5f, 0.02f, 7.6f}, Finish::Hazard);
    BuildLamp(yard, root, "CrawlLamp", {-23.0f, 1.3f, 13.0f}, 5.0f, false);
}

// A brick shed with a doorway in its west wall, lit only by three flickering lamps. There are no
// shadows, so the sun would light the inside as brightly as the outside: the inner faces are lined
// with darker brick instead.
void BuildShed(YardBuilder& yard, GameObject& root) {
    constexpr float x0 = 18.0f, x1 = 28.0f, z0 = 6.0f, z1 = 16.0f, h = 3.5f, t = 0.3f, lining = 0.01f;
    yard.Block("ShedWallSouth", {x0, 0.0f, z0}, {x1, h, z0 + t}, Finish::Brick);
    yard.Block("ShedWallNorth", {x0, 0.0f, z1 - t}, {x1, h, z1}, Finish::Brick);
    yard.Block("ShedWallEast", {x1 - t, 0.0f, z0}, {x1, h, z1}, Finish::Brick);
    yard.Block("ShedWallWestSouth", {x0, 0.0f, z0}, {x0 + t, h, 10.0f}, Finish::Brick);
    yard.Block("ShedWallWestNorth", {x0, 0.0f, 12.0f}, {x0 + t, h, z1}, Finish::Brick);
    yard.Block("ShedLintel", {x0, 2.6f, 10.0f}, {x0 + t, h, 12.0f}, Finish::Brick);
    yard.Block("ShedRoof", {x0 - 0.3f, h, z0 - 0.3f}, {x1 + 0.3f, h + 0.3f, z1 + 0.3f}, Finish::Concrete);
    const float in0x = x0 + t, in1x = x1 - t, in0z = z0 + t, in1z = z1 - t;
    yard.Decal({in0x, 0.0f, in0z}, {in1x, h, in0z + lining}, Finish::DarkBrick);
    yard.Decal({in0x, 0.0f, in1z - lining}, {in1x, h, in1z}, Finish::DarkBrick);
    yard.Decal({in1x - lining, 0.0f, in0z}, {in1x, h, in1z}, Finish::DarkBrick);
    yard.Decal({in0x, 0.0f, in0z}, {in0x + lining, h, 10.0f}, Finish::DarkBrick);
    yard.Decal({in0x, 0.0f, 12.0f}, {in0x + lining, h, in1z}, Finish::DarkBrick);
    yard.Decal({in0x, 2.6f, 10.0f}, {in0x + lining, h, 12.0f}, Finish::DarkBrick);
    yard.Decal({in0x, 0.0f, in0z}, {in1x, 0.02f, in1z}, Finish::DarkWood);
    yard.Block("ShedCrate1", {24.5f, 0.0f, 7.0f}, {26.5f, 1.2f, 9.0f}, Finish::DarkWood);
    yard.Block("ShedCrate2", {25.0f, 1.2f, 7.4f}, {26.2f, 2.2f, 8.6f}, Finish::DarkWood);
    yard.Block("ShedCrate3", {20.0f, 0.0f, 13.5f}, {21.6f, 1.0f, 15.1f}, Finish::DarkWood);
    BuildLamp(yard, root, "ShedLamp1", {21.0f, 3.1f, 9.0f}, 6.0f, true);
    BuildLamp(yard, root, "ShedLamp2", {25.0f, 3.1f, 12.5f}, 6.0f, true);
    BuildLamp(yard, root, "ShedLamp3", {21.5f, 3.1f, 14.0f}, 6.0f, true);
}

void BuildTargets(YardBuilder& yard, GameObject& root) {
    yard.Decal({1.0f, 0.0f, -24.2f}, {11.0f, 0.02f, -23.9f}, Finish::Hazard);
    BuildTarget(yard, root, "Target1", {3.0f, 0.0f, -16.0f});
    BuildTarget(yard, root, "Target2", {6.0f, 0.0f, -15.0f});
    BuildTarget(yard, root, "Target3", {9.0f, 0.0f, -16.0f});
}

void BuildLedgeCourse(YardBuilder& yard, GameObject& root) {
    yard.Block("Ledge", {20.0f, 0.0f, -22.0f}, {30.0f, 2.4f, -14.0f}, Finish::Concrete);
    ClimbLayout climb;
    climb.stripFrom = {16.0f, 0.0f, -28.0f};
    climb.stripTo = {34.0f, 0.02f, -23.5f};
    climb.climbFrom = {20.0f, 0.0f, -22.8f};
    climb.climbTo = {30.0f, 2.0f, -22.0f};
    climb.ledgeTop = {25.0f, 2.42f, -20.5f};
    BuildClimbCourse(yard, root, climb);
}

} // namespace

void BuildTrainingScene(Scene& scene) {
    Engine& engine = scene.engine();
    AssetRegistry* assets = engine.Get<AssetRegistry>();
    MeshLibrary* meshes = engine.Get<MeshLibrary>();
    const InputState* input = engine.Get<InputState>();

    BuildEnvironment(scene);
    GameObject& root = scene.CreateRoot("Yard");
    YardBuilder yard(root, meshes, assets);
    BuildGroundAndWalls(yard);
    BuildLadders(yard, root);
    BuildDropTower(yard, root);
    BuildCrawl(yard, root);
    BuildShed(yard, root);
    BuildTargets(yard, root);
    BuildLedgeCourse(yard, root);
    yard.Bake();

    const TrainingHud hud = BuildTrainingHud(scene, assets, input && input->isPhone());

    PlayerRigSettings settings;
    settings.feet = kSpawn;
    settings.sounds = PlayerSounds::From(assets);
    settings.healthText = hud.healthtext;
    settings.painOverlay = hud.painflashtexture;
    settings.meshes = meshes;
    settings.assets = assets;
    const PlayerRig rig = BuildPlayerRig(scene, settings);
    rig.controller->falldamage = kFallDamage;
}

} // namespace s30
