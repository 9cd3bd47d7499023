#include "app/PlatformServices.h"

#include <SDL.h>
#include <iostream>
#include <string_view>

#include "app/InstallCheck.h"
#include "app/TouchRouting.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/assets/ImageData.h"
#include "platform/assets/ImageFile.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/input/PadNavigation.h"
#include "platform/input/SdlEventPump.h"
#include "platform/os/DataDirectory.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/scene/Effects.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/touch/VirtualInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/UiSystem.h"
#include "scenes/GameConfig.h"

namespace s30 {

namespace {

bool ShowsWindows(const char* videoDriver) {
    const std::string_view name = videoDriver ? videoDriver : "";
    return !name.empty() && name != "offscreen" && name != "dummy" && name != "evdev";
}

// The game's own icon on the window (task bars, window switchers); a missing icon is reported by the
// asset registry and the window keeps the system's.
void ShowWindowIcon(SDL_Window* window, AssetRegistry& assets) {
    const ImageData* icon = assets.Sprite("Graphics/App/Icon64");
    if (!icon) {
        return;
    }
    // The registry holds only the icon's size: its pixels are read for SDL's copy and go.
    DecodedImage pixels = icon->rgba.empty() ? DecodeImageFile(icon->file) : DecodedImage{};
    const std::vector<uint8_t>& rgba = icon->rgba.empty() ? pixels.rgba : icon->rgba;
    if (rgba.size() != std::size_t(icon->width) * std::size_t(icon->height) * 4) {
        return;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), icon->width, icon->height, 32,
                                           icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

} // namespace

PlatformServices::PlatformServices(Engine& e, const CommandLine& cl, const GameConfig& config) : engine(e) {
    // Pixels and samples are decoded only by the texture or sound buffer first made of them: a
    // headless run never decodes any, and a windowed one holds no decoded copies.
    assets =
        std::make_unique<AssetRegistry>(AssetRegistry::DefaultRoot(), AssetRegistry::Content::ShapesOnly);
    engine.Provide<AssetRegistry>(assets.get());
    if (setupError = InstallProblem(assets->Root()); !setupError.empty()) {
        return;
    }

    if (cl.headless) {
        view = std::make_unique<NullRenderer>();
    } else {
        RendererSettings settings;
        settings.window.width = cl.width;
        settings.window.height = cl.height;
        settings.window.fullscreen = cl.fullscreen;
        settings.window.vsync = cl.bench.empty();
        settings.fontPath = config.fontFile;
        auto glView = GlRenderer::Create(settings, setupError);
        if (glView && !ShowsWindows(SDL_GetCurrentVideoDriver())) {
            // SDL falls back to a driver that draws into memory when no display answers.
            setupError = std::string("no display to show a window on; SDL chose its ") +
                         SDL_GetCurrentVideoDriver() + " video driver";
            glView.reset();
        }
        if (!glView) {
            setupError =
                "cannot open the game window (" + setupError + "); run with --headless to play without one";
            return;
        }
        gl = glView.get();
        view = std::move(glView);
        ShowWindowIcon(gl->GetWindow().SdlWindow(), *assets);
    }
    engine.Provide<Renderer>(view.get());
    meshes = std::make_unique<MeshLibrary>(*view);
    engine.Provide<MeshLibrary>(meshes.get());
    effects = std::make_unique<Effects>(engine);
    engine.Provide<Effects>(effects.get());
    engine.AddSubsystem(effects.get());

    physics = std::make_unique<PhysicsWorld>();

    inputState = std::make_unique<InputState>(cl.touch ? Platform::Phone : Platform::Desktop);
    engine.Provide<InputState>(inputState.get());
    touch = std::make_unique<VirtualInput>();
    engine.Provide<VirtualInput>(touch.get());

    // Each subsystem takes its turn by its frame slot: SDL events, the joystick kit's fingers, the
    // UI's pointers, then physics.
    uiSystem = std::make_unique<UiSystem>(engine);
    padNavigation = std::make_unique<PadNavigation>(engine, *inputState, *uiSystem);
    engine.AddSubsystem(padNavigation.get());
    if (gl) {
        pump = std::make_unique<SdlEventPump>(gl->GetWindow().SdlWindow(), *inputState, *uiSystem);
        engine.AddSubsystem(pump.get());
        // Pads SDL does not know work once the player drops a mapping file beside the config.
        SdlEventPump::AddControllerMappings((ResolveConfigDirectory() / "gamecontrollerdb.txt").string(),
                                            std::cerr);
        uiSystem->SetTextMeasurer(&gl->Text());
    }
    touch->SetWidgetTest([this](float x, float y) { return HitTest(engine, {x, y}) != nullptr; });
    touch->SetLookThroughTest([this](float x, float y) {
        const auto* button = dynamic_cast<const Button*>(HitTest(engine, {x, y}));
        return button && button->dragsTheView;
    });
    touchRouting = std::make_unique<TouchRouting>(*inputState, *touch);
    engine.AddSubsystem(touchRouting.get());
    physics->Install(engine);
    engine.AddSubsystem(inputState.get());
}

PlatformServices::~PlatformServices() {
    for (EngineSubsystem* s : std::initializer_list<EngineSubsystem*>{
             pump.get(), padNavigation.get(), touchRouting.get(), inputState.get(), effects.get()}) {
        if (s) {
            engine.RemoveSubsystem(s);
        }
    }
}

} // namespace s30
