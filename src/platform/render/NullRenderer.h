#pragma once
// The renderer of headless runs: hands out mesh handles and measures text without a window, so
// nothing touches GL, X or fontconfig. Its drawable is the 1280x720 virtual screen.
#include "platform/render/ApproximateTextMeasurer.h"
#include "platform/render/Renderer.h"

#include <unordered_set>

namespace s30 {

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(glm::ivec2 virtualScreen = {1280, 720}) : screen(virtualScreen) {}

    MeshId UploadMesh(const MeshData& mesh) override;
    void ReleaseMesh(MeshId mesh) override;
    glm::ivec2 DrawableSize() const override { return screen; }
    void RenderFrame(const SceneView& scene, const UiDrawList& ui, const CanvasTransform& canvas) override;
    std::optional<std::string> Screenshot(const std::string& path) override;
    const TextMeasurer& Text() const override { return measurer; }

    bool Holds(MeshId mesh) const { return live.contains(mesh.value); }
    uint64_t FramesRendered() const { return frames; }

private:
    glm::ivec2 screen;
    ApproximateTextMeasurer measurer;
    std::unordered_set<uint32_t> live;
    uint32_t nextMesh = 1;
    uint64_t frames = 0;
};

} // namespace s30
