// The enemy body's layout is a contract: EnemyCharacter tips child 0 over, the mission dresses the
// mesh holder's parts from index 2 in a uniform, and hits land on the hit boxes.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "FpsArena.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/HitLocation.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/scene/BlobShadow.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/MeshRenderer.h"

namespace s30::test {
namespace {

std::vector<std::string> ChildNames(const GameObject& o) {
    std::vector<std::string> names;
    for (const auto& child : o.Children()) {
        names.push_back(child->name());
    }
    return names;
}

TEST(EnemyBody, KeepsItsLayoutAndHangsTheGearBelowTheDressedParts) {
    FpsArena arena;
    NullRenderer renderer;
    MeshLibrary meshes(renderer);
    arena.engine.Provide<MeshLibrary>(&meshes);
    GameObject* enemy = nullptr;
    arena.Load([&](Scene& s) { enemy = &FpsArena::Enemy(s.CreateRoot("Group"), "Enemy1", {0, 0, 0}); });

    GameObject* body = enemy->Child(0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), "Body");
    EXPECT_EQ(ChildNames(*body->Child(0)),
              (std::vector<std::string>{"Head", "Torso", "ArmL", "ArmR", "LegL", "LegR"}));
    for (const auto& box : body->Child(0)->Children()) {
        EXPECT_NE(box->GetComponent<HitLocation>(), nullptr) << box->name();
    }
    const GameObject& holder = *body->Child(1);
    EXPECT_EQ(ChildNames(holder),
              (std::vector<std::string>{"Face", "Helmet", "Torso", "ArmL", "ArmR", "LegL", "LegR"}));
    for (const auto& part : holder.Children()) {
        EXPECT_NE(part->GetComponent<BodyPart>(), nullptr) << part->name();
    }

    // The gear is drawn in its own colours under the torso, out of reach of the dressing.
    const GameObject* gear = holder.Child(2)->FindDescendant("Gear");
    ASSERT_NE(gear, nullptr);
    const auto* drawn = gear->GetComponent<MeshRenderer>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->mesh.Valid());
    EXPECT_EQ(drawn->material.colour, glm::vec4(1.0f)) << "the mesh's own colours show untinted";
    EXPECT_NE(enemy->GetComponent<BlobShadow>(), nullptr);
}

} // namespace
} // namespace s30::test
