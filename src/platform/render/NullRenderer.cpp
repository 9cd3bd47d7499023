/*
 * Stands in for a drawing renderer by bookkeeping alone: uploads pass the same validation as
 * MeshCache's and get rising ids, releases forget the id, frames are counted, and a screenshot
 * request returns a reason for refusing.
 */
#include "platform/render/NullRenderer.h"

#include "platform/render/MeshValidation.h"

#include <stdexcept>

namespace s30 {

MeshId NullRenderer::UploadMesh(const MeshData& mesh) {
    if (auto fault = FindMeshFault(mesh)) {
        throw std::invalid_argument(*fault);
    }
    const MeshId id{nextMesh++};
    live.insert(id.value);
    return id;
}

void NullRenderer::ReleaseMesh(MeshId mesh) {
    live.erase(mesh.value);
}

void NullRenderer::RenderFrame(const SceneView&, const UiDrawList&, const CanvasTransform&) {
    ++frames;
}

std::optional<std::string> NullRenderer::Screenshot(const std::string&) {
    return "screenshots need a window; headless runs draw nothing";
}

} // namespace s30
