#pragma once
// Lays out the solid geometry of the training ground: blocks between two corners, each with a box
// collider on the level layer, drawn with one of the generated surfaces tiled at a steady density in
// world space (so neighbouring blocks line up). Blocks of one finish are baked into one mesh drawn
// by one object, so the whole yard costs a handful of draw calls. Without a mesh library (tests)
// only the colliders are made.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace s30 {

class AssetRegistry;
class GameObject;
class MeshLibrary;

enum class Finish { Ground, Concrete, Brick, DarkBrick, Metal, Wood, DarkWood, Hazard, Camo };

class YardBuilder {
public:
    YardBuilder(GameObject& root, MeshLibrary* meshes, AssetRegistry* assets);

    // A solid block from corner `from` to corner `to`.
    GameObject& Block(const std::string& name, glm::vec3 from, glm::vec3 to, Finish finish);
    // Drawn only: markings and trim that nothing collides with.
    void Decal(glm::vec3 from, glm::vec3 to, Finish finish);
    // Bakes each finish's blocks into one mesh under the root. Call once, after the last block.
    void Bake();

    // The material of a finish, for parts drawn on their own (ladders, targets).
    Material MaterialOf(Finish finish) const;
    MeshLibrary* meshLibrary() const { return meshes; }

private:
    void AddShape(glm::vec3 from, glm::vec3 to, Finish finish);

    GameObject& root;
    MeshLibrary* meshes;
    AssetRegistry* assets;
    std::map<Finish, std::vector<std::pair<MeshData, glm::mat4>>> batches;
};

} // namespace s30
