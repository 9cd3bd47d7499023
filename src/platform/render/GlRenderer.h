#pragma once
// The windowed renderer: owns the window, its GL context and every GPU resource. A frame is
// drawn straight into the window's back buffer (the 3D view, then the UI over it) and handed to the
// driver's rasteriser threads, which fill its pixels while the game updates the next frame; it is
// presented at the start of the next frame (software GL would otherwise leave the main thread idle
// while they shade, and them idle while it updates), so until then a screenshot reads it there.
// Below a render scale of 1 the 3D view is drawn into a smaller target of its own and stretched
// over the window, and the UI is drawn over it at the window's full resolution, so text and HUD
// stay sharp. All calls belong on the thread that created it.
#include "platform/render/FontCache.h"
#include "platform/render/FrameStats.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/GlTextMeasurer.h"
#include "platform/render/MeshCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"

#include <memory>
#include <string>

namespace s30 {

struct RendererSettings {
    WindowSettings window;
    std::string fontFamily = "DejaVu Sans"; // looked up through fontconfig
    std::string fontPath;                   // a font file that overrides the family when set
};

class GlRenderer : public Renderer {
public:
    // Nullptr with error set when there is no display, no suitable GL, or no usable font.
    static std::unique_ptr<GlRenderer> Create(const RendererSettings& settings, std::string& error);
    ~GlRenderer() override;

    MeshId UploadMesh(const MeshData& mesh) override { return meshes->Upload(mesh); }
    void ReleaseMesh(MeshId mesh) override { meshes->Release(mesh); }
    void PrepareImage(const ImageData& image) override { textures->Get(image); }
    void PrepareText(std::string_view text, float canvasPixelSize) override;
    glm::ivec2 DrawableSize() const override { return window->DrawableSize(); }
    void RenderFrame(const SceneView& scene, const UiDrawList& ui, const CanvasTransform& canvas) override;
    std::optional<std::string> Screenshot(const std::string& path) override;
    const TextMeasurer& Text() const override { return *measurer; }

    Window& GetWindow() { return *window; }
    const std::string& FontFile() const { return fontFile; }
    const FrameStats& LastFrameStats() const { return stats; }
    // The 3D view's share of the window's pixels per axis, from 0.25 to 1 (clamped); 1 by default.
    void SetRenderScale(float scale);
    // The size the 3D view is drawn at for a window of the given size.
    glm::ivec2 SceneSize(glm::ivec2 windowSize) const;
    // One step of getting the 3D view's programs ready ahead of its first frame (between frames, while
    // only UI is shown); false once there is nothing left to do.
    bool WarmUp() { return scene->WarmUp(); }

private:
    GlRenderer() = default;
    // Presents the frame drawn last, once.
    void PresentPending();
    void BindWindow(glm::ivec2 size);

    // Declared in construction order: GL objects go before the context that owns them.
    std::unique_ptr<Window> window;
    std::string fontFile;
    std::unique_ptr<FontCache> fonts;
    std::unique_ptr<GlTextMeasurer> measurer;
    std::unique_ptr<MeshCache> meshes;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiRenderer> ui;
    std::unique_ptr<FrameTarget> sceneTarget; // only while the render scale is below 1
    FrameStats stats;
    float renderScale = 1.0f;
    bool presentedOnce = false;
    bool unshownFrame = false; // the back buffer holds a frame not presented yet
    glm::ivec2 frameSize{1};   // of the frame drawn last
};

} // namespace s30
