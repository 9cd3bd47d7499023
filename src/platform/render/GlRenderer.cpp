/*
 * Sets up the window, font and GPU resources in dependency order, then runs each frame as present,
 * 3D view, UI. A finished frame normally stays in the back buffer after RenderFrame returns,
 * marked by unshownFrame, and the next call presents it before drawing over it. SceneSize decides
 * whether the 3D view goes straight to the window or through sceneTarget. The methods use the
 * owned parts without null tests, so they rely on Create having succeeded.
 */
#include "platform/render/GlRenderer.h"

#include "platform/render/FontFinder.h"

#include <algorithm>

namespace s30 {

// Each early return destroys the half-built renderer; its destructor copes because resetting an
// empty pointer does nothing. The window opens first because the GL objects made later need its
// context.
std::unique_ptr<GlRenderer> GlRenderer::Create(const RendererSettings& settings, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    renderer->window = Window::Open(settings.window, error);
    if (!renderer->window) {
        return nullptr;
    }
    // A font path that is set skips the family lookup, and if that file fails to open there is no
    // fallback to the family.
    if (!settings.fontPath.empty()) {
        renderer->fontFile = settings.fontPath;
    } else if (auto found = FindFontFile(settings.fontFamily, U'\u2265', error)) {
        renderer->fontFile = *found;
    } else {
        return nullptr;
    }
    renderer->fonts = FontCache::Open(renderer->fontFile, error);
    if (!renderer->fonts) {
        return nullptr;
    }
    renderer->measurer = std::make_unique<GlTextMeasurer>(*renderer->fonts);
    renderer->meshes = std::make_unique<MeshCache>();
    renderer->textures = std::make_unique<TextureCache>();
    const GlApi api = renderer->window->Api();
    renderer->scene = SceneRenderer::Create(api, *renderer->meshes, *renderer->textures);
    renderer->ui = UiRenderer::Create(api, *renderer->textures, *renderer->fonts, error);
    if (!renderer->ui) {
        return nullptr;
    }
    return renderer;
}

GlRenderer::~GlRenderer() {
    // GL objects need the context: release them before the window takes it down.
    sceneTarget.reset();
    ui.reset();
    scene.reset();
    textures.reset();
    meshes.reset();
    measurer.reset();
    fonts.reset();
}

void GlRenderer::SetRenderScale(float scale) {
    renderScale = std::clamp(scale, 0.25f, 1.0f);
}

glm::ivec2 GlRenderer::SceneSize(glm::ivec2 windowSize) const {
    // A 1x1 window at scale 0.25 gives 0.25, which rounds to 0 and is raised to 1, so the target
    // is never empty.
    const glm::vec2 scaled = glm::round(glm::vec2(glm::max(windowSize, glm::ivec2(1))) * renderScale);
    return glm::max(glm::ivec2(scaled), glm::ivec2(1));
}

void GlRenderer::PrepareText(std::string_view text, float canvasPixelSize) {
    ui->PrepareText(text, canvasPixelSize * CanvasTransform::FitHeight(window->DrawableSize()).scale);
}

void GlRenderer::RenderFrame(const SceneView& sceneView, const UiDrawList& uiList,
                             const CanvasTransform& canvas) {
    PresentPending();
    stats = FrameStats{};
    const glm::ivec2 size = glm::max(window->DrawableSize(), glm::ivec2(1));
    const glm::ivec2 sceneSize = SceneSize(size);
    // Sizes are compared, not the scale: 100 pixels at 0.999 round back to 100, and then no
    // separate target is needed.
    if (sceneSize == size) {
        sceneTarget.reset();
        BindWindow(size);
        scene->Draw(sceneView, size, stats);
    } else {
        if (!sceneTarget) {
            sceneTarget = std::make_unique<FrameTarget>();
        }
        sceneTarget->Begin(sceneSize);
        scene->Draw(sceneView, sceneTarget->Size(), stats);
        sceneTarget->BlitInto(0, size);
        // The UI needs the window's framebuffer and full viewport back after the 3D view was drawn
        // into the smaller target.
        BindWindow(size);
    }
    ui->Draw(uiList, canvas, size, stats);
    frameSize = size;
    if (presentedOnce) {
        // The rasteriser threads start on this frame now, while the game updates the next one; it
        // is presented at the start of the next frame. The first frame is presented at once.
        glFlush();
        unshownFrame = true;
    } else {
        presentedOnce = true;
        // PresentPending does nothing unless this flag is set first.
        unshownFrame = true;
        PresentPending();
    }
}

void GlRenderer::BindWindow(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

std::optional<std::string> GlRenderer::Screenshot(const std::string& path) {
    if (!presentedOnce) {
        return "no frame has been rendered yet";
    }
    // The back buffer holds the frame drawn last: it is swapped only when the next one begins.
    return WriteFramebufferPng(0, frameSize, path);
}

void GlRenderer::PresentPending() {
    if (!unshownFrame) {
        return;
    }
    unshownFrame = false;
    window->Present();
}

} // namespace s30
