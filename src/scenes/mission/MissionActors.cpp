// The mission's actors: a spawn point per mission under "PlayerPoints", the mission controller
// holding an enemy group per mission (every enemy built by the FPS framework, laid out switched off, each
// with its own route of waypoints under "Waypoints"), and the player with camera, weapons and the touch
// bridge.
#include <algorithm>
#include <string>

#include "campaign/MissionTable.h"
#include "mission/LevelManager.h"
#include "mission/PlayerViewSettings.h"
#include "mission/TouchInputBridge.h"
#include "mission/WeaponManager.h"
#include "platform/audio/AudioListenerPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/fps/AiEnemyBuilder.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/CoverMap.h"
#include "platform/fps/EnemyAi.h"
#include "platform/fps/EnemyBodyBuilder.h"
#include "platform/fps/EnemySkill.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/MissionNavMesh.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/level/LevelData.h"
#include "platform/render/scene/CameraComponent.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/MeshRenderer.h"
#include "scenes/mission/MissionParts.h"

namespace s30::mission_ui {

namespace {

// Five uniforms a soldier may be dressed in, told apart at a glance by hue and lightness: olive,
// desert, slate blue, rust brown and night.
const Material kUniforms[LevelManager::kUniformCount] = {
    Material{{0.36f, 0.42f, 0.24f, 1.0f}}, Material{{0.76f, 0.65f, 0.45f, 1.0f}},
    Material{{0.32f, 0.40f, 0.54f, 1.0f}}, Material{{0.48f, 0.32f, 0.20f, 1.0f}},
    Material{{0.13f, 0.14f, 0.17f, 1.0f}},
};

void BuildSpawnPoints(Scene& scene, const LevelData& level, GameObject*& out) {
    GameObject& points = scene.CreateRoot("PlayerPoints");
    for (const SpawnPoint& spawn : level.spawns) {
        GameObject& point = points.AddChild(spawn.name);
        point.transform.localPosition = spawn.position;
        point.transform.localEulerAngles = spawn.eulerAngles;
    }
    out = &points;
}

// The renderer's scene pass draws only mesh renderers, so each drawn part of a body gets one over the
// matching unit primitive, scaled to the part; LevelManager dresses both in the uniform.
void AddPartRenderers(GameObject& object, MeshLibrary& meshes) {
    if (const BodyPart* part = object.GetComponent<BodyPart>()) {
        auto& drawn = object.AddComponent<MeshRenderer>();
        drawn.material = part->material;
        switch (part->shape) {
        case BodyShape::Box:
            drawn.mesh = meshes.Get("Box");
            drawn.meshScale = part->size;
            break;
        case BodyShape::Capsule:
            drawn.mesh = meshes.Get("Capsule");
            drawn.meshScale = {part->size.x, part->size.y * 0.5f, part->size.x};
            break;
        case BodyShape::Sphere:
            drawn.mesh = meshes.Get("Sphere");
            drawn.meshScale = glm::vec3(part->size.x);
            break;
        }
    }
    for (const auto& child : object.Children()) {
        AddPartRenderers(*child, meshes);
    }
}

void BuildGroups(MissionParts& parts, const LevelData& level, GameObject& manager) {
    // Enemies chase over the run's navigation mesh, loaded once and kept across scene loads.
    LoadMissionNavMesh(parts.scene->engine());
    parts.scene->CreateRoot("Cover").AddComponent<CoverMap>(level.cover);
    GameObject& routes = parts.scene->CreateRoot("Waypoints");
    for (std::size_t g = 0; g < level.groups.size(); ++g) {
        const EnemyGroup& source = level.groups[g];
        GameObject& group = manager.AddChild(source.name);
        GameObject& groupRoutes = routes.AddChild("Mission" + std::to_string(g + 1));
        parts.largestGroup = std::max(parts.largestGroup, source.enemies.size());
        for (std::size_t e = 0; e < source.enemies.size(); ++e) {
            const EnemySpawn& spawn = source.enemies[e];
            GameObject& route = groupRoutes.AddChild("Route" + std::to_string(e + 1));
            for (std::size_t w = 0; w < spawn.waypoints.size(); ++w) {
                route.AddChild("Point" + std::to_string(w)).transform.localPosition = spawn.waypoints[w];
            }
            GameObject& enemy = group.AddChild(spawn.name);
            // Each group's enemies fight with its mission's skill (the scene checked that the level
            // holds a group per mission), with the behaviours the level gives.
            BuildAiEnemy(enemy, kMissions[g].skill, spawn.behaviours);
            if (MeshLibrary* meshes = parts.scene->engine().Get<MeshLibrary>()) {
                AddPartRenderers(enemy, *meshes);
            }
            if (auto* ai = enemy.GetComponent<EnemyAi>()) {
                ai->waypointGroup = &route;
            }
            enemy.SetActive(false);
        }
    }
}

void BuildPlayer(MissionParts& parts) {
    GameObject& body = parts.scene->CreateRoot("Player");
    parts.playerBody = &body;
    parts.fps = BuildFpsPlayer(body);
    TouchInputBridge::Install(*parts.fps.input, parts.fps.player);
    if (GameObject* camera = parts.fps.look->camera) {
        camera->AddComponent<CameraComponent>().verticalFovDegrees = parts.fps.look->normalFieldOfView;
        camera->AddComponent<AudioListenerPoint>();
    }
    auto& view = body.AddComponent<PlayerViewSettings>();
    view.look = parts.fps.look;
    view.viewModel = parts.fps.viewModel;
    GameObject& holder = parts.fps.inventory->gameObject();
    auto& weapons = holder.AddComponent<WeaponManager>();
    // The inventory's objects in the framework's order: index 0 the sidearm, 1 to 6 the armoury's.
    for (std::size_t i = 1; i < holder.ChildCount(); ++i) {
        weapons.weapons.push_back(holder.Child(i));
    }
}

} // namespace

void BuildMissionActors(MissionParts& parts, const LevelData& level) {
    Scene& scene = *parts.scene;
    GameObject* playerPoints = nullptr;
    BuildSpawnPoints(scene, level, playerPoints);

    GameObject& manager = scene.CreateRoot("LevelManager");
    auto& start = manager.AddComponent<AudioSource>();
    start.clip = parts.art.Sound("Sounds/Jingles/MissionStart");
    BuildGroups(parts, level, manager);

    BuildPlayer(parts);

    LevelManager& controller = manager.AddComponent<LevelManager>();
    controller.player = parts.playerBody;
    controller.lookComponent = parts.fps.look;
    controller.playerPoints = playerPoints;
    controller.soldierMaterials.assign(std::begin(kUniforms), std::end(kUniforms));
    parts.levelManager = &controller;
}

} // namespace s30::mission_ui
