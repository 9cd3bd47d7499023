#pragma once
// What a windowed benchmark needs to draw and present its frames: the frame presenter (with the
// developer console's overlay; screenshots to the temporary folder) joined to the engine, and a
// closed window ending the run. Leaves the engine and the event pump as it found them.
#include "app/DevConsoleOverlay.h"
#include "app/FramePresenter.h"

namespace s30 {

class Console;
class Engine;
class RunServices;
class SdlEventPump;

class PresentedFrames {
public:
    // False, with the reason on standard error, when the run has no window for `bench`.
    static bool Possible(RunServices& services, const char* bench);

    // The run must have a window (Possible).
    PresentedFrames(RunServices& services, Console& console);
    ~PresentedFrames();
    PresentedFrames(const PresentedFrames&) = delete;
    PresentedFrames& operator=(const PresentedFrames&) = delete;

private:
    Engine& engine;
    SdlEventPump& pump;
    DevConsoleOverlay overlay;
    FramePresenter presenter;
};

} // namespace s30
