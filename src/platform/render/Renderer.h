#pragma once
// The renderer seen by the engine: meshes go up once, then every frame is one SceneView plus one
// UiDrawList. GlRenderer draws them in a window; NullRenderer, for headless runs, keeps the same
// bookkeeping (mesh handles, text measurement) without a window, GL, X or fontconfig.
#include "platform/assets/ImageData.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshId.h"
#include "platform/render/SceneView.h"
#include "platform/render/TextMeasurer.h"
#include "platform/render/UiDrawList.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace s30 {

class Renderer {
public:
    virtual ~Renderer() = default;

    // Throws std::invalid_argument for a malformed mesh (mismatched arrays, an index out of range).
    virtual MeshId UploadMesh(const MeshData& mesh) = 0;
    // Unknown or already released handles are ignored.
    virtual void ReleaseMesh(MeshId mesh) = 0;

    // Makes an image's texture ahead of its first draw, so the frame that first shows it does not
    // decode and upload it. Headless renderers have none to make.
    virtual void PrepareImage(const ImageData& /*image*/) {}
    // Likewise the glyphs of a UI text of the given size on the standard canvas (FitHeight).
    virtual void PrepareText(std::string_view /*text*/, float /*canvasPixelSize*/) {}

    // The size of the surface in pixels (high-DPI aware); the camera's aspect follows it.
    virtual glm::ivec2 DrawableSize() const = 0;

    // Draws the 3D view, then the UI over it, and presents the frame.
    virtual void RenderFrame(const SceneView& scene, const UiDrawList& ui, const CanvasTransform& canvas) = 0;

    // Writes the last rendered frame as a PNG; returns why it could not, or nothing on success.
    virtual std::optional<std::string> Screenshot(const std::string& path) = 0;

    virtual const TextMeasurer& Text() const = 0;
};

} // namespace s30
