#include "app/FramePresenter.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>

#include <SDL.h>

#include "app/DevConsoleOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/scene/SceneViewBuilder.h"
#include "platform/touch/VirtualInput.h"
#include "platform/ui/UiSystem.h"
#include "record/GraphicsSettings.h"

namespace s30 {

FramePresenter::FramePresenter(Engine& e, GlRenderer& r, UiSystem& u, InputState& i,
                               const DevConsoleOverlay& o, const PreferenceStore& p,
                               std::filesystem::path folder)
    : EngineSubsystem(FrameSlot::Render), engine(e), renderer(r), ui(u), input(i), overlay(o), prefs(p),
      screenshots(std::move(folder)) {}

float FramePresenter::DisplayDpi() {
    if (!dpiAsked) {
        dpiAsked = true;
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
        float vertical = 0.0f;
        // A display that cannot say leaves 0, which the kit takes as unknown.
        if (SDL_GetDisplayDPI(display < 0 ? 0 : display, nullptr, nullptr, &vertical) == 0) {
            dpi = vertical;
        }
    }
    return dpi;
}

void FramePresenter::Render() {
    if (input.GetKeyDown("f3")) {
        showFps = !showFps;
    }
    const GraphicsSettings graphics = GraphicsSettings::Read(prefs, input.isPhone());
    renderer.SetRenderScale(graphics.renderScale);
    cap = graphics.frameCap;
    const glm::ivec2 size = renderer.DrawableSize();
    const float aspect = size.y > 0 ? float(size.x) / float(size.y) : 16.0f / 9.0f;
    const float canvasWidth = 720.0f * aspect;
    if (auto* touch = engine.Get<VirtualInput>()) {
        touch->SetCanvasSize({canvasWidth, 720.0f});
        touch->SetDisplayDensity(DisplayDpi(), float(size.y));
    }
    if (!BuildSceneView(engine, aspect, scene)) {
        scene.items.clear();
        scene.pointLights.clear();
        scene.fog.enabled = false;
        scene.clearColour = {0.05f, 0.06f, 0.05f};
    }
    const UiDrawList& canvases = ui.DrawList();
    const double dt = engine.unscaledDeltaTime();
    if (dt > 0.0) {
        fpsAverage = fpsAverage <= 0.0 ? 1.0 / dt : fpsAverage * 0.95 + (1.0 / dt) * 0.05;
    }
    // The canvases' list is kept from frame to frame; it is copied only to draw the console or the
    // frame rate over it.
    const UiDrawList* drawn = &canvases;
    if (overlay.open() || showFps) {
        list = canvases;
        overlay.Draw(list, canvasWidth);
        drawn = &list;
    }
    if (showFps) {
        UiText fps;
        char text[32];
        std::snprintf(text, sizeof text, "%.0f fps", fpsAverage);
        fps.text = text;
        fps.pixelSize = 22.0f;
        fps.colour = {1.0f, 1.0f, 0.3f, 1.0f};
        fps.rect = {canvasWidth - 140.0f, 96.0f, 130.0f, 28.0f};
        fps.horizontal = HorizontalAlign::Right;
        list.Add(fps);
    }
    renderer.RenderFrame(scene, *drawn, CanvasTransform::FitHeight(size));
    // The first picture goes up before anything else is compiled; each later frame readies one more
    // of the 3D view's programs until all are (a scene drawn sooner builds the rest at once).
    if (framesPresented++ > 0 && warmingUp) {
        warmingUp = renderer.WarmUp();
    }
    if (input.GetKeyDown("f12")) {
        SaveScreenshot();
    }
}

void FramePresenter::SaveScreenshot() {
    std::error_code ec;
    std::filesystem::create_directories(screenshots, ec);
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long long millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    char name[64];
    std::snprintf(name, sizeof name, "screenshot-%s-%03lld", stamp, millis);
    // Named to the millisecond; two in one millisecond still get a file each.
    auto path = screenshots / (std::string(name) + ".png");
    for (int n = 2; std::filesystem::exists(path, ec); ++n) {
        path = screenshots / (std::string(name) + "-" + std::to_string(n) + ".png");
    }
    if (auto error = renderer.Screenshot(path.string())) {
        std::cerr << "screenshot: " << *error << "\n";
    } else {
        std::cout << "screenshot: " << path.string() << "\n";
    }
}

} // namespace s30
