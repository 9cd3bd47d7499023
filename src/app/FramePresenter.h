#pragma once
// Step 8 in a window: the 3D view from the scene's camera, every canvas's UI, the developer console
// and the frame-rate counter (F3), presented by the renderer. F12 saves a screenshot into the data
// folder.
#include <filesystem>
#include <string>

#include "platform/engine/EngineSubsystem.h"
#include "platform/render/SceneView.h"
#include "platform/render/UiDrawList.h"

namespace s30 {

class DevConsoleOverlay;
class Engine;
class GlRenderer;
class InputState;
class UiSystem;
class VirtualInput;

class FramePresenter : public EngineSubsystem {
public:
    FramePresenter(Engine& engine, GlRenderer& renderer, UiSystem& ui, InputState& input,
                   const DevConsoleOverlay& overlay, std::filesystem::path screenshotFolder);

    // Step 8: draws and presents the frame.
    void Render() override;

private:
    void SaveScreenshot();
    Engine& engine;
    GlRenderer& renderer;
    UiSystem& ui;
    InputState& input;
    const DevConsoleOverlay& overlay;
    std::filesystem::path screenshots;
    SceneView scene;
    UiDrawList list;
    bool showFps = false;
    double fpsAverage = 0.0;
};

} // namespace s30
