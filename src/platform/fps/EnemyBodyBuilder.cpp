#include "platform/fps/EnemyBodyBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyAi.h"
#include "platform/fps/EnemyCharacter.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/HitLocation.h"
#include "platform/fps/LightFlash.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"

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

void AddMesh(GameObject& holder, const char* name, BodyShape shape, glm::vec3 centre, glm::vec3 size,
             const Material& material) {
    GameObject& o = holder.AddChild(name);
    o.transform.localPosition = centre;
    auto& part = o.AddComponent<BodyPart>();
    part.shape = shape;
    part.size = size;
    part.material = material;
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
    AddMesh(meshes, "Helmet", BodyShape::Box, {0.0f, 1.69f, 0.0f}, {0.26f, 0.1f, 0.28f}, style.gear);
    AddMesh(meshes, "Torso", BodyShape::Box, {0.0f, 1.15f, 0.0f}, {0.44f, 0.6f, 0.26f}, style.uniform);
    AddMesh(meshes, "ArmL", BodyShape::Capsule, {-0.31f, 1.15f, 0.0f}, {0.12f, 0.6f, 0.12f}, style.uniform);
    AddMesh(meshes, "ArmR", BodyShape::Capsule, {0.31f, 1.15f, 0.0f}, {0.12f, 0.6f, 0.12f}, style.uniform);
    AddMesh(meshes, "LegL", BodyShape::Capsule, {-0.11f, 0.425f, 0.0f}, {0.17f, 0.85f, 0.17f}, style.uniform);
    AddMesh(meshes, "LegR", BodyShape::Capsule, {0.11f, 0.425f, 0.0f}, {0.17f, 0.85f, 0.17f}, style.uniform);

    // Where enemy shots flash from: the right hand, pointing ahead.
    GameObject& muzzle = body.AddChild("Muzzle");
    muzzle.transform.localPosition = {0.31f, 1.2f, 0.35f};
    muzzle.AddComponent<LightFlash>();
}

} // namespace s30
