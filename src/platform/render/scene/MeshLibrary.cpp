/*
 * Maps each name to one renderer handle: Get looks the name up and, on a miss for a known
 * primitive, builds the mesh and passes it to Add, which uploads and remembers it.
 */
#include "platform/render/scene/MeshLibrary.h"

#include "platform/render/MeshBuilders.h"
#include "platform/render/Renderer.h"

namespace s30 {

MeshLibrary::MeshLibrary(Renderer& r) : renderer(r) {}

// Never builds anything, so a primitive reads as absent until Get or Add has stored it.
bool MeshLibrary::Has(std::string_view name) const {
    return meshes.find(name) != meshes.end();
}

MeshId MeshLibrary::Add(const std::string& name, const MeshData& mesh) {
    // Looked up before the upload, so a repeated name costs no second copy in the renderer.
    auto it = meshes.find(name);
    if (it != meshes.end()) {
        return it->second;
    }
    const MeshId id = renderer.UploadMesh(mesh);
    meshes.emplace(name, id);
    return id;
}

MeshId MeshLibrary::Get(std::string_view name) {
    auto it = meshes.find(name);
    if (it != meshes.end()) {
        return it->second;
    }
    if (name == "Box") {
        return Add("Box", mesh::Box(glm::vec3(1.0f)));
    }
    if (name == "Sphere") {
        return Add("Sphere", mesh::Sphere(0.5f, 16, 10));
    }
    if (name == "Capsule") {
        return Add("Capsule", mesh::Capsule(0.5f, 2.0f, 16, 4));
    }
    if (name == "Cylinder") {
        return Add("Cylinder", mesh::Cylinder(0.5f, 1.0f, 16));
    }
    if (name == "SoftDisc") {
        return Add("SoftDisc", mesh::SoftDisc(0.5f));
    }
    // The failed name is not stored, so a later Add under it still takes effect.
    return MeshId{};
}

} // namespace s30
