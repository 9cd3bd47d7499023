// The mission level as scene objects: one drawn mesh per surface (solids and props together, tinted
// per solid, textured in world space so tiles keep their size on every wall), one static collider
// for the level geometry, one tagged collider per prop, the point lights, sun and fog.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/fps/ImpactSurface.h"
#include "platform/level/LevelData.h"
#include "platform/level/SolidTriangles.h"
#include "platform/physics/MeshCollider.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/LightingLooks.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/scene/LightComponent.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/SceneEnvironment.h"
#include "player/Lightflicker.h"
#include "record/PlayerRecord.h"
#include "scenes/mission/MissionParts.h"

namespace s30::mission_ui {

namespace {

constexpr std::array kSurfaces = {Surface::Concrete, Surface::Brick, Surface::Sand,
                                  Surface::Metal,    Surface::Wood,  Surface::Camo};
// Metres one texture tile covers.
constexpr float kTileMetres = 2.5f;

// Whether the meshes' front faces have (v1 - v0) x (v2 - v0) pointing outward, read off the box
// builder so the level's triangles follow whatever convention the renderer uses.
bool OutwardCrossIsFront() {
    const MeshData box = mesh::Box(glm::vec3(1.0f));
    const glm::vec3 a = box.positions[box.indices[0]];
    const glm::vec3 b = box.positions[box.indices[1]];
    const glm::vec3 c = box.positions[box.indices[2]];
    return glm::dot(glm::cross(b - a, c - a), box.normals[box.indices[0]]) > 0.0f;
}

glm::vec2 PlanarUv(glm::vec3 p, glm::vec3 n) {
    const glm::vec3 a = glm::abs(n);
    if (a.y >= a.x && a.y >= a.z) {
        return glm::vec2(p.x, p.z) / kTileMetres;
    }
    if (a.x >= a.z) {
        return glm::vec2(p.z, -p.y) / kTileMetres;
    }
    return glm::vec2(p.x, -p.y) / kTileMetres;
}

// Appends a solid's faces flat-shaded, tinted by the solid.
void AppendDrawn(const Solid& solid, bool outwardFront, MeshData& out) {
    TriangleMesh triangles;
    AppendSolid(solid, triangles);
    const glm::vec4 tint(solid.tint, 1.0f);
    for (int t = 0; t < triangles.TriangleCount(); ++t) {
        glm::vec3 v[3];
        for (int k = 0; k < 3; ++k) {
            const int i = triangles.indices[std::size_t(t * 3 + k)];
            v[k] = {triangles.vertices[std::size_t(i * 3)], triangles.vertices[std::size_t(i * 3 + 1)],
                    triangles.vertices[std::size_t(i * 3 + 2)]};
        }
        const glm::vec3 cross = glm::cross(v[1] - v[0], v[2] - v[0]);
        if (glm::length(cross) <= 0.0f) {
            continue;
        }
        const glm::vec3 normal = glm::normalize(cross);
        if (!outwardFront) {
            std::swap(v[1], v[2]);
        }
        const auto base = uint32_t(out.positions.size());
        for (const glm::vec3& p : v) {
            out.positions.push_back(p);
            out.normals.push_back(normal);
            out.uvs.push_back(PlanarUv(p, normal));
            out.colours.push_back(tint);
        }
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
    }
}

void AddCollider(GameObject& object, const TriangleMesh& triangles) {
    std::vector<glm::vec3> positions;
    positions.reserve(std::size_t(triangles.VertexCount()));
    for (int i = 0; i < triangles.VertexCount(); ++i) {
        positions.emplace_back(triangles.vertices[std::size_t(i * 3)],
                               triangles.vertices[std::size_t(i * 3 + 1)],
                               triangles.vertices[std::size_t(i * 3 + 2)]);
    }
    std::vector<uint32_t> indices(triangles.indices.begin(), triangles.indices.end());
    object.AddComponent<MeshCollider>().SetMesh(std::move(positions), std::move(indices));
}

// The mission being played (the record's), for its lighting look.
LightingLook MissionLook(const Engine& engine) {
    const PreferenceStore* prefs = engine.Get<PreferenceStore>();
    const std::optional<MissionNumber> number = prefs ? PlayerRecord::LevelId(*prefs) : std::nullopt;
    return number ? number->row().look : LightingLook::Noon;
}

// The look's sun, haze and sky; at noon the sun and haze are the level file's own.
LookLighting BuildEnvironment(Scene& scene, const Atmosphere& air, LightingLook look) {
    LookLighting lighting = LightingFor(look);
    if (look == LightingLook::Noon) {
        lighting.sun = {air.sunDirection, air.sunColour, air.sunIntensity, air.ambientColour};
        lighting.fog = {true, air.fogColour, air.fogStart, air.fogEnd};
    }
    auto& environment = scene.CreateRoot("Environment").AddComponent<SceneEnvironment>();
    environment.sun = lighting.sun;
    environment.fog = lighting.fog;
    environment.clearColour = lighting.fog.colour;
    environment.sky = lighting.sky;
    // The level's ground lies at height 0.
    environment.groundOcclusion.enabled = true;
    return lighting;
}

void BuildDrawnSurfaces(MissionParts& parts, GameObject& root, const LevelData& level) {
    Engine& engine = parts.scene->engine();
    MeshLibrary* library = engine.Get<MeshLibrary>();
    if (!library) {
        return;
    }
    const bool outwardFront = OutwardCrossIsFront();
    for (Surface surface : kSurfaces) {
        const std::string name = "MissionLevel/" + std::string(SurfaceName(surface));
        // The combined mesh is uploaded once a run; later loads of the scene reuse it.
        if (!library->Has(name)) {
            MeshData mesh;
            for (const Solid& solid : level.geometry) {
                if (solid.surface == surface) {
                    AppendDrawn(solid, outwardFront, mesh);
                }
            }
            for (const LevelProp& prop : level.props) {
                if (prop.solid.surface == surface) {
                    AppendDrawn(prop.solid, outwardFront, mesh);
                }
            }
            if (mesh.positions.empty()) {
                continue;
            }
            library->Add(name, mesh);
        }
        GameObject& drawn = root.AddChild(std::string(SurfaceName(surface)));
        Material material;
        material.texture = parts.art.assets ? parts.art.assets->Sprite(SurfaceTexturePath(surface)) : nullptr;
        drawn.AddComponent<MeshRenderer>(library->Get(name), material);
    }
}

} // namespace

void BuildMissionLevel(MissionParts& parts, const LevelData& level) {
    Scene& scene = *parts.scene;
    const LookLighting lighting = BuildEnvironment(scene, level.atmosphere, MissionLook(scene.engine()));

    GameObject& root = scene.CreateRoot("Level");
    BuildDrawnSurfaces(parts, root, level);

    // One collider per surface, so a round knows what it struck.
    GameObject& solids = root.AddChild("Solids");
    for (Surface surface : kSurfaces) {
        TriangleMesh triangles;
        for (const Solid& solid : level.geometry) {
            if (solid.surface == surface) {
                AppendSolid(solid, triangles);
            }
        }
        if (!triangles.indices.empty()) {
            GameObject& part = solids.AddChild(std::string(SurfaceName(surface)));
            part.AddComponent<ImpactSurface>(surface);
            AddCollider(part, triangles);
        }
    }

    GameObject& props = root.AddChild("Props");
    for (const LevelProp& prop : level.props) {
        GameObject& object = props.AddChild(prop.solid.name);
        object.tag = prop.tag;
        object.AddComponent<ImpactSurface>(prop.solid.surface);
        TriangleMesh triangles;
        AppendSolid(prop.solid, triangles);
        AddCollider(object, triangles);
    }

    GameObject& lights = root.AddChild("Lights");
    for (const LevelLight& light : level.lights) {
        GameObject& object = lights.AddChild(light.name);
        object.transform.localPosition = light.position;
        auto& component = object.AddComponent<LightComponent>();
        // The look decides how brightly the lamps burn: at night they light the compound.
        const float intensity = light.intensity * lighting.lampIntensity;
        component.colour = light.colour;
        component.intensity = intensity;
        component.range = light.range * lighting.lampRange;
        if (light.flicker) {
            // Lights inside buildings flicker around their level intensity.
            AddLightFlicker(object, intensity * 0.35f, intensity * 1.25f);
        }
    }
}

} // namespace s30::mission_ui
