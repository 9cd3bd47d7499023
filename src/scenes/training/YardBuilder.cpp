/*
 * Turns corner-to-corner boxes into colliders at once and into drawn geometry later. Block makes
 * the collider and, like Decal, passes the box to AddShape, which files a tiled mesh under its
 * finish; Bake then merges each finish's pile into one drawn object and empties the piles. Shapes
 * added after Bake are therefore not drawn.
 */
#include "scenes/training/YardBuilder.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/MeshRenderer.h"

namespace s30 {

namespace {

struct FinishLook {
    // Also names the baked mesh, so it must differ between finishes even where they share a
    // texture, as Brick and DarkBrick do.
    const char* name;
    const char* texture;
    float tileMetres;
    glm::vec4 colour;
};

FinishLook LookOf(Finish finish) {
    switch (finish) {
    case Finish::Ground:
        return {"Ground", "Textures/Sand", 4.0f, {0.92f, 0.86f, 0.74f, 1.0f}};
    case Finish::Concrete:
        return {"Concrete", "Textures/Concrete", 3.0f, {0.9f, 0.9f, 0.88f, 1.0f}};
    case Finish::Brick:
        return {"Brick", "Textures/Brick", 3.0f, {1.0f, 1.0f, 1.0f, 1.0f}};
    case Finish::DarkBrick:
        return {"DarkBrick", "Textures/Brick", 3.0f, {0.36f, 0.34f, 0.34f, 1.0f}};
    case Finish::Metal:
        return {"Metal", "Textures/Metal", 2.0f, {0.85f, 0.88f, 0.9f, 1.0f}};
    case Finish::Wood:
        return {"Wood", "Textures/Wood", 1.5f, {1.0f, 0.95f, 0.88f, 1.0f}};
    case Finish::DarkWood:
        return {"DarkWood", "Textures/Wood", 1.5f, {0.3f, 0.27f, 0.24f, 1.0f}};
    case Finish::Hazard:
        return {"Hazard", "Textures/Concrete", 1.0f, {1.0f, 0.78f, 0.12f, 1.0f}};
    case Finish::Camo:
        return {"Camo", "Textures/Camo", 1.0f, {1.0f, 1.0f, 1.0f, 1.0f}};
    }
    // Each Finish has its own case, so only a value outside the enum gets here.
    return {"Concrete", "Textures/Concrete", 3.0f, {1.0f, 1.0f, 1.0f, 1.0f}};
}

// A box from `from` to `to`, in world space, whose uvs come from world positions: one texture tile
// every `tile` metres on every face; side faces keep the texture upright (v grows downward).
MeshData TiledBox(glm::vec3 from, glm::vec3 to, float tile) {
    const glm::vec3 size = glm::abs(to - from);
    const glm::vec3 centre = (from + to) * 0.5f;
    MeshData box = mesh::Box(size);
    for (std::size_t i = 0; i < box.positions.size(); ++i) {
        // Must come before the uvs are taken: measured from the block's own centre, the pattern
        // would jump where blocks meet. With a 3 metre tile, x 4.5 gives u 1.5 on both neighbours.
        // Such uvs leave 0 to 1, so the texture has to repeat.
        box.positions[i] += centre;
        const glm::vec3 p = box.positions[i];
        const glm::vec3 n = box.normals[i];
        glm::vec2 uv;
        if (std::fabs(n.y) > 0.5f) {
            uv = {p.x, p.z};
        } else if (std::fabs(n.x) > 0.5f) {
            uv = {p.z, -p.y};
        } else {
            uv = {p.x, -p.y};
        }
        box.uvs[i] = uv / tile;
    }
    return box;
}

} // namespace

YardBuilder::YardBuilder(GameObject& r, MeshLibrary* m, AssetRegistry* a) : root(r), meshes(m), assets(a) {}

Material YardBuilder::MaterialOf(Finish finish) const {
    const FinishLook look = LookOf(finish);
    Material material;
    material.colour = look.colour;
    material.texture = assets ? assets->Sprite(look.texture) : nullptr;
    return material;
}

// The returned object carries only the collider. Moving it afterwards leaves the drawn box behind,
// since that is baked from the corners given here.
GameObject& YardBuilder::Block(const std::string& name, glm::vec3 from, glm::vec3 to, Finish finish) {
    GameObject& block = root.AddChild(name);
    block.transform.localPosition = (from + to) * 0.5f;
    block.AddComponent<BoxCollider>().size = glm::abs(to - from);
    AddShape(from, to, finish);
    return block;
}

void YardBuilder::Decal(glm::vec3 from, glm::vec3 to, Finish finish) {
    AddShape(from, to, finish);
}

void YardBuilder::AddShape(glm::vec3 from, glm::vec3 to, Finish finish) {
    if (meshes) {
        // The vertices are already in their final place, hence the identity matrix.
        batches[finish].emplace_back(TiledBox(from, to, LookOf(finish).tileMetres), glm::mat4(1.0f));
    }
}

void YardBuilder::Bake() {
    if (!meshes) {
        return;
    }
    for (const auto& [finish, parts] : batches) {
        const FinishLook look = LookOf(finish);
        // The same layout bakes the same mesh, so a reloaded scene reuses the one already uploaded.
        const std::string meshName = std::string("TrainingYard/") + look.name;
        // The name alone decides reuse: if it is taken, the parts gathered this time are ignored,
        // so a changed layout needs a fresh library or another name.
        const MeshId id =
            meshes->Has(meshName) ? meshes->Get(meshName) : meshes->Add(meshName, mesh::Combine(parts));
        GameObject& drawn = root.AddChild(std::string("Mesh") + look.name);
        drawn.AddComponent<MeshRenderer>(id, MaterialOf(finish));
    }
    batches.clear();
}

} // namespace s30
