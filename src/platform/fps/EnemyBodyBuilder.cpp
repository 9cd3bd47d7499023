#include "platform/fps/EnemyBodyBuilder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyAi.h"
#include "platform/fps/EnemyAnimator.h"
#include "platform/fps/EnemyCharacter.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/HitLocation.h"
#include "platform/fps/LightFlash.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/scene/BlobShadow.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <utility>
#include <vector>

namespace s30 {

namespace {

struct PartLayout {
    const char* name;
    BodyRegion region;
    glm::vec3 centre;
    glm::vec3 size;
};

// Centres are from the feet; the head box is the one part with a headshot sound.
constexpr PartLayout kHitBoxes[] = {
    {"Head", BodyRegion::Head, {0.0f, 1.6f, 0.0f}, {0.24f, 0.26f, 0.26f}},
    {"Torso", BodyRegion::Torso, {0.0f, 1.15f, 0.0f}, {0.46f, 0.6f, 0.28f}},
    {"ArmL", BodyRegion::Arm, {-0.31f, 1.15f, 0.0f}, {0.13f, 0.6f, 0.15f}},
    {"ArmR", BodyRegion::Arm, {0.31f, 1.15f, 0.0f}, {0.13f, 0.6f, 0.15f}},
    {"LegL", BodyRegion::Leg, {-0.11f, 0.425f, 0.0f}, {0.18f, 0.85f, 0.2f}},
    {"LegR", BodyRegion::Leg, {0.11f, 0.425f, 0.0f}, {0.18f, 0.85f, 0.2f}},
};

GameObject& AddMesh(GameObject& holder, const char* name, BodyShape shape, glm::vec3 centre, glm::vec3 size,
                    const Material& material) {
    GameObject& o = holder.AddChild(name);
    o.transform.localPosition = centre;
    auto& part = o.AddComponent<BodyPart>();
    part.shape = shape;
    part.size = size;
    part.material = material;
    return o;
}

// One part of the gear mesh, in the body's frame (from the feet).
struct GearPart {
    MeshData shape;
    glm::vec3 centre;
    glm::vec3 eulerDegrees;
    const Material& material;
};

// The details every soldier wears and carries, baked into one mesh coloured per vertex, in the
// torso's frame: one drawn object instead of nine, as each object costs every frame's walks over
// the scene. The rifle is held low at the right side and angled a little across the body, so it
// shows from the front too; its magazine leans forward.
MeshData GearMesh(const EnemyBodyStyle& style, const glm::vec3& torsoCentre) {
    const glm::vec3 rifleAt{0.17f, 1.13f, 0.19f}, rifleTurn{-5.0f, -18.0f, 0.0f};
    const glm::mat4 rifle = glm::translate(glm::mat4(1.0f), rifleAt) * glm::mat4_cast(EulerToQuat(rifleTurn));
    const GearPart parts[] = {
        {mesh::Box({0.45f, 0.07f, 0.27f}), {0.0f, 0.88f, 0.0f}, {}, style.leather},
        {mesh::Sphere(0.05f, 8, 6), {-0.31f, 0.85f, 0.01f}, {}, style.skin},
        {mesh::Sphere(0.05f, 8, 6), {0.31f, 0.85f, 0.01f}, {}, style.skin},
        {mesh::Box({0.19f, 0.14f, 0.28f}), {-0.11f, 0.07f, 0.04f}, {}, style.leather},
        {mesh::Box({0.19f, 0.14f, 0.28f}), {0.11f, 0.07f, 0.04f}, {}, style.leather},
        {mesh::Box({0.06f, 0.1f, 0.55f}), rifleAt, rifleTurn, style.weapon},
    };
    std::vector<std::pair<MeshData, glm::mat4>> placed;
    const glm::mat4 fromBody = glm::translate(glm::mat4(1.0f), -torsoCentre);
    for (const GearPart& part : parts) {
        MeshData coloured = part.shape;
        coloured.colours.assign(coloured.VertexCount(), part.material.colour);
        placed.emplace_back(std::move(coloured), fromBody * glm::translate(glm::mat4(1.0f), part.centre) *
                                                     glm::mat4_cast(EulerToQuat(part.eulerDegrees)));
    }
    // Barrel and magazine, in the rifle's own frame.
    MeshData barrel = mesh::Box({0.03f, 0.035f, 0.2f});
    barrel.colours.assign(barrel.VertexCount(), style.weapon.colour);
    placed.emplace_back(std::move(barrel),
                        fromBody * rifle * glm::translate(glm::mat4(1.0f), {0.0f, 0.015f, 0.37f}));
    MeshData magazine = mesh::Box({0.045f, 0.14f, 0.07f});
    magazine.colours.assign(magazine.VertexCount(), style.weapon.colour);
    placed.emplace_back(std::move(magazine), fromBody * rifle *
                                                 glm::translate(glm::mat4(1.0f), {0.0f, -0.1f, 0.08f}) *
                                                 glm::mat4_cast(EulerToQuat({-12.0f, 0.0f, 0.0f})));
    return mesh::Combine(placed);
}

// The gear under the torso, when the run has meshes to draw with. Its name holds the colours, so
// differently dressed soldiers share a mesh only when they look alike.
void AddGear(GameObject& torso, const EnemyBodyStyle& style) {
    MeshLibrary* library = torso.engine().Get<MeshLibrary>();
    if (!library) {
        return;
    }
    std::string name = "EnemyGear";
    for (const Material* m : {&style.leather, &style.skin, &style.weapon}) {
        for (int c = 0; c < 4; ++c) {
            name += ' ' + std::to_string(m->colour[c]);
        }
    }
    if (!library->Has(name)) {
        library->Add(name, GearMesh(style, torso.transform.localPosition));
    }
    torso.AddChild("Gear").AddComponent<MeshRenderer>(library->Get(name), Material{});
}

} // namespace

void BuildEnemyBody(GameObject& enemy, const EnemyBodyStyle& style) {
    enemy.layer = FpsLayers::kEnemyBody;
    if (!enemy.GetComponent<EnemyAi>()) {
        enemy.AddComponent<EnemyAi>();
    }
    enemy.AddComponent<CharacterDamage>().hitPoints = style.hitPoints;
    auto& mover = enemy.AddComponent<CharacterMover>();
    mover.SetRadius(0.3f);
    mover.SetHeight(1.75f);
    mover.SetCenter({0.0f, 0.875f, 0.0f});
    mover.collisionMask = FpsLayers::kEnemyMoveMask;
    enemy.AddComponent<EnemyCharacter>();
    enemy.AddComponent<EnemyAnimator>();

    GameObject& body = enemy.AddChild("Body");
    GameObject& boxes = body.AddChild("HitBoxes");
    for (const PartLayout& p : kHitBoxes) {
        GameObject& o = boxes.AddChild(p.name);
        o.layer = FpsLayers::kEnemyHitBox;
        o.transform.localPosition = p.centre;
        auto& hit = o.AddComponent<HitLocation>();
        hit.region = p.region;
        hit.damageMultiplier = HitLocation::DefaultMultiplier(p.region);
        if (p.region == BodyRegion::Head) {
            hit.headshotSound = style.headshotSound;
        }
        auto& box = o.AddComponent<BoxCollider>();
        box.size = p.size;
        box.isKinematic = true; // follows patrols and the fall
    }

    GameObject& meshes = body.AddChild("Meshes");
    AddMesh(meshes, "Face", BodyShape::Sphere, {0.0f, 1.58f, 0.0f}, glm::vec3(0.22f), style.skin);
    // A dome over the brow, a little wider than the head: a ball flattened by its object's scale.
    AddMesh(meshes, "Helmet", BodyShape::Sphere, {0.0f, 1.655f, -0.01f}, glm::vec3(0.28f), style.gear)
        .transform.localScale = {1.0f, 0.72f, 1.05f};
    GameObject& torso =
        AddMesh(meshes, "Torso", BodyShape::Box, {0.0f, 1.15f, 0.0f}, {0.44f, 0.6f, 0.26f}, style.uniform);
    AddMesh(meshes, "ArmL", BodyShape::Capsule, {-0.31f, 1.15f, 0.0f}, {0.12f, 0.6f, 0.12f}, style.uniform);
    AddMesh(meshes, "ArmR", BodyShape::Capsule, {0.31f, 1.15f, 0.0f}, {0.12f, 0.6f, 0.12f}, style.uniform);
    AddMesh(meshes, "LegL", BodyShape::Capsule, {-0.11f, 0.425f, 0.0f}, {0.17f, 0.85f, 0.17f}, style.uniform);
    AddMesh(meshes, "LegR", BodyShape::Capsule, {0.11f, 0.425f, 0.0f}, {0.17f, 0.85f, 0.17f}, style.uniform);
    AddGear(torso, style);

    auto& shadow = enemy.AddComponent<BlobShadow>();
    shadow.radius = 0.42f;

    // Where enemy shots flash from: the right hand, pointing ahead.
    GameObject& muzzle = body.AddChild("Muzzle");
    muzzle.transform.localPosition = {0.31f, 1.2f, 0.35f};
    // Its flash is seen but casts no light: fifteen enemies' lights would cost the scene's shading
    // more than they show at their distance.
    muzzle.AddComponent<LightFlash>().range = 0.0f;
}

} // namespace s30
