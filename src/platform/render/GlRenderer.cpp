#include "platform/render/GlRenderer.h"

#include "platform/render/FontFinder.h"

namespace s30 {

std::unique_ptr<GlRenderer> GlRenderer::Create(const RendererSettings& settings, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    renderer->window = Window::Open(settings.window, error);
    if (!renderer->window) {
        return nullptr;
    }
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
    renderer->scene = SceneRenderer::Create(api, *renderer->meshes, *renderer->textures, error);
    if (!renderer->scene) {
        return nullptr;
    }
    renderer->ui = UiRenderer::Create(api, *renderer->textures, *renderer->fonts, error);
    if (!renderer->ui) {
        return nullptr;
    }
    renderer->target = std::make_unique<FrameTarget>();
    return renderer;
}

GlRenderer::~GlRenderer() {
    // GL objects need the context: release them before the window takes it down.
    target.reset();
    ui.reset();
    scene.reset();
    textures.reset();
    meshes.reset();
    measurer.reset();
    fonts.reset();
}

void GlRenderer::RenderFrame(const SceneView& sceneView, const UiDrawList& uiList,
                             const CanvasTransform& canvas) {
    stats = FrameStats{};
    const glm::ivec2 size = window->DrawableSize();
    target->Begin(size);
    scene->Draw(sceneView, target->Size(), stats);
    ui->Draw(uiList, canvas, target->Size(), stats);
    target->CopyToWindow();
    window->Present();
}

} // namespace s30
