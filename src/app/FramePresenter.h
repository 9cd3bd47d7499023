#pragma once
// Step 8 in a window: the 3D view from the scene's camera, every canvas's UI, the developer console
// and the frame-rate counter (F3), presented by the renderer. F12 saves a screenshot into the data
// folder. The record's graphics settings are read each frame (reads are from memory), so a change
// on the settings page shows in the next frame: the render scale goes to the renderer, the frame
// cap to whoever paces the run. From the second frame on, each frame also readies one more of the
// 3D view's programs until all are, so the first picture waits for none of them.
#include <cstdint>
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
class PreferenceStore;
class UiSystem;
class VirtualInput;

class FramePresenter : public EngineSubsystem {
public:
    FramePresenter(Engine& engine, GlRenderer& renderer, UiSystem& ui, InputState& input,
                   const DevConsoleOverlay& overlay, const PreferenceStore& prefs,
                   std::filesystem::path screenshotFolder);

    // Step 8: draws and presents the frame.
    void Render() override;
    // The record's frame cap as the last frame read it: 30, 60, or 0 for none.
    int frameCap() const { return cap; }

private:
    void SaveScreenshot();
    Engine& engine;
    GlRenderer& renderer;
    UiSystem& ui;
    InputState& input;
    const DevConsoleOverlay& overlay;
    const PreferenceStore& prefs;
    std::filesystem::path screenshots;
    SceneView scene;
    UiDrawList list;
    bool showFps = false;
    // The display's vertical density, asked of SDL once; 0 when it cannot say.
    float DisplayDpi();
    bool dpiAsked = false;
    float dpi = 0.0f;
    double fpsAverage = 0.0;
    int cap = 0;
    uint64_t framesPresented = 0;
    bool warmingUp = true;
};

} // namespace s30
