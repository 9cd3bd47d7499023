#pragma once
// The platform kits one run uses, set up for its kind: the asset registry, the renderer (GL in a
// window, null headless), shared meshes, the effect pools, the physics world, input, the UI system,
// the joystick kit and, in a window, the SDL event pump. Each kit is provided to the engine as a
// service, and those that take part in the frame are added as subsystems, each in its frame slot
// (FrameSlot.h): SDL events, then the joystick kit's touches, then the UI's queued pointers and the
// pad's focus.
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace s30 {

class AssetRegistry;
class Effects;
class Engine;
class GlRenderer;
class InputState;
class MeshLibrary;
class PadNavigation;
class PhysicsWorld;
class Renderer;
class SdlEventPump;
class TouchRouting;
class UiSystem;
class VirtualInput;
struct GameConfig;

class PlatformServices {
public:
    PlatformServices(Engine& engine, const CommandLine& commandLine, const GameConfig& config);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    // Empty when everything was set up, else why not (a damaged install, no display, no GL).
    const std::string& error() const { return setupError; }

    Renderer& renderer() { return *view; }
    // The windowed renderer, or null headless.
    GlRenderer* glRenderer() { return gl; }
    UiSystem& ui() { return *uiSystem; }
    InputState& input() { return *inputState; }
    SdlEventPump* eventPump() { return pump.get(); }

private:
    Engine& engine;
    std::string setupError;
    std::unique_ptr<AssetRegistry> assets;
    std::unique_ptr<Renderer> view;
    GlRenderer* gl = nullptr;
    std::unique_ptr<MeshLibrary> meshes;
    std::unique_ptr<Effects> effects;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<InputState> inputState;
    std::unique_ptr<VirtualInput> touch;
    std::unique_ptr<SdlEventPump> pump;
    std::unique_ptr<TouchRouting> touchRouting;
    std::unique_ptr<UiSystem> uiSystem;
    std::unique_ptr<PadNavigation> padNavigation;
};

} // namespace s30
