#pragma once
// Shared meshes by name, uploaded once to the run's renderer: the unit primitives ("Box" of size 1,
// "Sphere" of radius 0.5, "Capsule" 1 wide and 2 tall, "Cylinder" 1 wide and 1 tall, "SoftDisc" of
// radius 0.5 fading out to its rim) and any mesh a builder adds under its own name (a level's
// combined geometry, a weapon model). The primitives are tessellated for things of a person's
// size seen on a phone: finer ones would only add triangles smaller than a pixel.
#include <map>
#include <string>
#include <string_view>

#include "platform/render/MeshData.h"
#include "platform/render/MeshId.h"

namespace s30 {

class Renderer;

class MeshLibrary {
public:
    explicit MeshLibrary(Renderer& renderer);

    // The mesh under this name; a unit primitive is made on first use; an unknown name gives an
    // invalid handle.
    MeshId Get(std::string_view name);
    // Uploads a mesh under a name (replacing nothing: an existing name keeps its mesh).
    MeshId Add(const std::string& name, const MeshData& mesh);
    bool Has(std::string_view name) const;

private:
    Renderer& renderer;
    std::map<std::string, MeshId, std::less<>> meshes;
};

} // namespace s30
