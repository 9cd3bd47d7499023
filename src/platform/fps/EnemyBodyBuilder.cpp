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

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>
#include <span>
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

// The hands at the lower ends of the arms, in an arm's frame (its centre), and the rifle's hold: the
// right arm is at -70 degrees when aiming, so the rifle turned back up by this is level then.
constexpr glm::vec3 kHand{0.0f, -0.3f, 0.0f};
constexpr float kRifleHoldPitch = 68.0f;
// The middle of the rifle's body ahead of its grip.
constexpr float kRifleCentreAhead = 0.1f;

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

// One part of a baked mesh, in the frame the mesh is drawn in.
struct GearPart {
    MeshData shape;
    glm::vec3 centre;
    glm::vec3 eulerDegrees;
    const Material& material;
};

// Parts coloured per vertex and baked into one mesh: one drawn object instead of several, as each
// object costs every frame's walks over the scene.
MeshData Bake(std::span<const GearPart> parts, const glm::mat4& frame) {
    std::vector<std::pair<MeshData, glm::mat4>> placed;
    for (const GearPart& part : parts) {
        MeshData coloured = part.shape;
        coloured.colours.assign(coloured.VertexCount(), part.material.colour);
        placed.emplace_back(std::move(coloured), frame * glm::translate(glm::mat4(1.0f), part.centre) *
                                                     glm::mat4_cast(EulerToQuat(part.eulerDegrees)));
    }
    return mesh::Combine(placed);
}

// What every soldier wears, in the torso's frame: belt and boots.
MeshData GearMesh(const EnemyBodyStyle& style, const glm::vec3& torsoCentre) {
    const GearPart parts[] = {
        {mesh::Box({0.45f, 0.07f, 0.27f}), {0.0f, 0.88f, 0.0f}, {}, style.leather},
        {mesh::Box({0.19f, 0.14f, 0.28f}), {-0.11f, 0.07f, 0.04f}, {}, style.leather},
        {mesh::Box({0.19f, 0.14f, 0.28f}), {0.11f, 0.07f, 0.04f}, {}, style.leather},
    };
    return Bake(parts, glm::translate(glm::mat4(1.0f), -torsoCentre));
}

// The rifle in its own frame (the grip at the origin, the barrel along +z), with the right hand on
// its grip: stock, barrel and a magazine leaning forward.
MeshData RifleMesh(const EnemyBodyStyle& style) {
    const GearPart parts[] = {
        {mesh::Box({0.06f, 0.1f, 0.55f}), {0.0f, 0.04f, kRifleCentreAhead}, {}, style.weapon},
        {mesh::Box({0.03f, 0.035f, 0.2f}), {0.0f, 0.055f, kRifleCentreAhead + 0.37f}, {}, style.weapon},
        {mesh::Box({0.045f, 0.14f, 0.07f}),
         {0.0f, -0.06f, kRifleCentreAhead + 0.08f},
         {-12.0f, 0.0f, 0.0f},
         style.weapon},
        {mesh::Sphere(0.05f, 8, 6), {0.0f, 0.0f, 0.0f}, {}, style.skin},
    };
    return Bake(parts, glm::mat4(1.0f));
}

// A shared mesh of the run's library, made once per look: its name holds the colours, so differently
// dressed soldiers share one only when they look alike.
MeshId SharedMesh(MeshLibrary& library, std::string name, std::initializer_list<const Material*> colours,
                  const std::function<MeshData()>& make) {
    for (const Material* m : colours) {
        for (int c = 0; c < 4; ++c) {
            name += ' ' + std::to_string(m->colour[c]);
        }
    }
    if (!library.Has(name)) {
        library.Add(name, make());
    }
    return library.Get(name);
}

void AddGear(GameObject& torso, const EnemyBodyStyle& style) {
    if (MeshLibrary* library = torso.engine().Get<MeshLibrary>()) {
        const MeshId gear = SharedMesh(*library, "EnemyGear", {&style.leather},
                                       [&] { return GearMesh(style, torso.transform.localPosition); });
        torso.AddChild("Gear").AddComponent<MeshRenderer>(gear, Material{});
    }
}

// The rifle is held in the right hand, so it follows the arm: low across the body at rest and level
// at the shoulder when the arm comes up to aim. Its muzzle is where enemy shots flash from.
void AddRifle(GameObject& armR, GameObject& armL, const EnemyBodyStyle& style) {
    GameObject& rifle = armR.AddChild("Rifle");
    rifle.transform.localPosition = kHand;
    rifle.transform.localEulerAngles = {kRifleHoldPitch, 0.0f, 0.0f};
    GameObject& muzzle = rifle.AddChild("Muzzle");
    muzzle.transform.localPosition = {0.0f, 0.055f, kRifleCentreAhead + 0.48f};
    // Its flash is seen but casts no light: fifteen enemies' lights would cost the scene's shading
    // more than they show at their distance.
    muzzle.AddComponent<LightFlash>().range = 0.0f;
    if (MeshLibrary* library = armR.engine().Get<MeshLibrary>()) {
        rifle.AddComponent<MeshRenderer>(SharedMesh(*library, "EnemyRifle", {&style.weapon, &style.skin},
                                                    [&] { return RifleMesh(style); }),
                                         Material{});
    }
    // The left hand, on the rifle's fore-end when aiming.
    AddMesh(armL, "Hand", BodyShape::Sphere, kHand, glm::vec3(0.1f), style.skin);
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
    GameObject& armL = AddMesh(meshes, "ArmL", BodyShape::Capsule, {-0.31f, 1.15f, 0.0f},
                               {0.12f, 0.6f, 0.12f}, style.uniform);
    GameObject& armR = AddMesh(meshes, "ArmR", BodyShape::Capsule, {0.31f, 1.15f, 0.0f}, {0.12f, 0.6f, 0.12f},
                               style.uniform);
    AddMesh(meshes, "LegL", BodyShape::Capsule, {-0.11f, 0.425f, 0.0f}, {0.17f, 0.85f, 0.17f}, style.uniform);
    AddMesh(meshes, "LegR", BodyShape::Capsule, {0.11f, 0.425f, 0.0f}, {0.17f, 0.85f, 0.17f}, style.uniform);
    AddGear(torso, style);
    AddRifle(armR, armL, style);

    auto& shadow = enemy.AddComponent<BlobShadow>();
    shadow.radius = 0.42f;
}

} // namespace s30
