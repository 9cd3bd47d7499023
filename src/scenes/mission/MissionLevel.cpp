// The mission level as scene objects: one drawn mesh per surface and finish (solids and props
// together, tinted per solid, textured in world space so tiles keep their size on every wall, in the
// mission's palette), one blended mesh of soft shadows under the props, one static collider per
// surface for the level geometry, one tagged collider per prop, the point lights, sun and fog.
#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/fps/ImpactSurface.h"
#include "platform/level/LevelData.h"
#include "platform/level/SolidTriangles.h"
#include "platform/level/SurfacePalette.h"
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
#include "scenes/LadderMesh.h"
#include "scenes/mission/MissionParts.h"

namespace s30::mission_ui {

namespace {

constexpr std::array kSurfaces = {Surface::Concrete, Surface::Brick, Surface::Sand,
                                  Surface::Metal,    Surface::Wood,  Surface::Camo};
constexpr std::array kFinishes = {Finish::Bare, Finish::Plaster, Finish::Blockwork, Finish::Corrugated};
// A prop's shadow reaches this far past its footprint on every side, in metres (at most half its
// narrower side, so a barrel's is a ring round its foot, not a pool).
constexpr float kPropShadowMargin = 0.6f;
// Props narrower than this (cans, bottles, a wreck's wheels) cast no shadow of their own.
constexpr float kShadowlessWidth = 0.45f;
// Sides of each prop's shadow disc: soft enough that more would not show.
constexpr int kPropShadowSides = 12;
// Faces turned to the ground and no higher than this are never seen, and are not drawn.
constexpr float kGroundContact = 0.05f;
// Props standing higher than this (a container on another) cast no shadow of their own.
constexpr float kGroundedPropBase = 0.1f;
// How far a ladder's rails reach over the floor it leads to, as a handhold stepping off.
constexpr float kRailsOverTop = 1.0f;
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
        if (normal.y < -0.99f && std::max({v[0].y, v[1].y, v[2].y}) <= kGroundContact) {
            continue; // the underside of something standing on the ground
        }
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

// The mission being played (the record's), for its lighting look and palette.
const Mission& PlayedMission(const Engine& engine) {
    const PreferenceStore* prefs = engine.Get<PreferenceStore>();
    const std::optional<MissionNumber> number = prefs ? PlayerRecord::LevelId(*prefs) : std::nullopt;
    return number ? number->row() : kMissions[0];
}

// A soft disc a little larger than each grounded prop's footprint, turned with it, all in one mesh so
// that every prop's shadow costs one blended draw together.
MeshData PropShadows(const std::vector<LevelProp>& props) {
    const MeshData disc = mesh::SoftDisc(0.5f, kPropShadowSides);
    std::vector<std::pair<MeshData, glm::mat4>> parts;
    for (const LevelProp& prop : props) {
        const Solid& solid = prop.solid;
        const float base = solid.position.y - solid.size.y * 0.5f;
        const float narrower = std::min(solid.size.x, solid.size.z);
        if (base > kGroundedPropBase || narrower < kShadowlessWidth) {
            continue;
        }
        const float margin = std::min(kPropShadowMargin, 0.5f * narrower);
        glm::mat4 place = glm::translate(glm::mat4(1.0f), {solid.position.x, base + 0.04f, solid.position.z});
        place = glm::rotate(place, glm::radians(solid.yaw), {0.0f, 1.0f, 0.0f});
        place = glm::scale(place, {solid.size.x + 2.0f * margin, 1.0f, solid.size.z + 2.0f * margin});
        parts.emplace_back(disc, place);
    }
    return mesh::Combine(parts);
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

// "Brick" for bare brick, "BrickPlaster" for plastered brick: the drawn object's and mesh's name.
std::string DrawnName(Surface surface, Finish finish) {
    return std::string(SurfaceName(surface)) +
           (finish == Finish::Bare ? "" : std::string(FinishName(finish)));
}

void BuildDrawnSurfaces(MissionParts& parts, GameObject& root, const LevelData& level, SurfacePalette palette,
                        const LookLighting& lighting) {
    Engine& engine = parts.scene->engine();
    MeshLibrary* library = engine.Get<MeshLibrary>();
    if (!library) {
        return;
    }
    const bool outwardFront = OutwardCrossIsFront();
    for (Surface surface : kSurfaces) {
        for (Finish finish : kFinishes) {
            const std::string name = "MissionLevel/" + DrawnName(surface, finish);
            const auto dressed = [surface, finish](const Solid& solid) {
                return solid.surface == surface && solid.finish == finish;
            };
            // The combined mesh is uploaded once a run; later loads of the scene reuse it.
            if (!library->Has(name)) {
                MeshData mesh;
                for (const Solid& solid : level.geometry) {
                    if (dressed(solid)) {
                        AppendDrawn(solid, outwardFront, mesh);
                    }
                }
                for (const LevelProp& prop : level.props) {
                    if (dressed(prop.solid)) {
                        AppendDrawn(prop.solid, outwardFront, mesh);
                    }
                }
                if (mesh.positions.empty()) {
                    continue;
                }
                library->Add(name, mesh);
            }
            GameObject& drawn = root.AddChild(DrawnName(surface, finish));
            Material material;
            material.colour = glm::vec4(PaletteTint(palette, surface, finish), 1.0f);
            material.texture =
                parts.art.assets ? parts.art.assets->Sprite(DrawnTexturePath(surface, finish)) : nullptr;
            drawn.AddComponent<MeshRenderer>(library->Get(name), material);
        }
    }
    const std::string shadows = "MissionLevel/PropShadows";
    if (!library->Has(shadows) && !level.props.empty()) {
        library->Add(shadows, PropShadows(level.props));
    }
    if (library->Has(shadows)) {
        Material material;
        // Below 1: blended over the ground. A dim sun (overcast, night) casts a fainter shadow.
        material.colour = {0.0f, 0.0f, 0.0f, 0.3f + 0.25f * std::min(lighting.sun.intensity, 1.0f)};
        material.unlit = true;
        root.AddChild("PropShadows").AddComponent<MeshRenderer>(library->Get(shadows), material);
    }
}

// The level's ladders drawn in wood, rails reaching a metre over the floor they lead to, where the
// enemies climb them.
void BuildLadders(MissionParts& parts, GameObject& root, const LevelData& level) {
    MeshLibrary* library = parts.scene->engine().Get<MeshLibrary>();
    if (!library || level.ladders.empty()) {
        return;
    }
    Material wood;
    wood.colour = {0.58f, 0.44f, 0.28f, 1.0f};
    GameObject& ladders = root.AddChild("Ladders");
    for (const Ladder& ladder : level.ladders) {
        GameObject& drawn = ladders.AddChild(ladder.name);
        drawn.transform.localPosition = ladder.bottom;
        drawn.transform.localEulerAngles = {0.0f, ladder.yaw, 0.0f};
        drawn.AddComponent<MeshRenderer>(LadderMesh(*library, ladder.top.y - ladder.bottom.y + kRailsOverTop),
                                         wood);
    }
}

} // namespace

void BuildMissionLook(MissionParts& parts, const LevelData& level) {
    Scene& scene = *parts.scene;
    const Mission& mission = PlayedMission(scene.engine());
    const LookLighting lighting = BuildEnvironment(scene, level.atmosphere, mission.look);
    parts.lampIntensity = lighting.lampIntensity;
    parts.lampRange = lighting.lampRange;

    parts.level = &scene.CreateRoot("Level");
    BuildDrawnSurfaces(parts, *parts.level, level, mission.palette, lighting);
    BuildLadders(parts, *parts.level, level);
}

void BuildMissionSolids(MissionParts& parts, const LevelData& level) {
    GameObject& root = *parts.level;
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
        const float intensity = light.intensity * parts.lampIntensity;
        component.colour = light.colour;
        component.intensity = intensity;
        component.range = light.range * parts.lampRange;
        if (light.flicker) {
            // Lights inside buildings flicker around their level intensity.
            AddLightFlicker(object, intensity * 0.35f, intensity * 1.25f);
        }
    }
}

} // namespace s30::mission_ui
