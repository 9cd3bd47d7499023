#include "app/WindowedRun.h"

#include <SDL.h>
#include <chrono>
#include <iostream>
#include <thread>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/WebPage.h"
#endif

#include "app/AppContext.h"
#include "app/CommandLine.h"
#include "app/DevConsoleOverlay.h"
#include "app/FocusPause.h"
#include "app/FramePacer.h"
#include "app/FramePresenter.h"
#include "app/FullscreenKeys.h"
#include "app/MouseCapture.h"
#include "app/PlatformServices.h"
#include "app/RunServices.h"
#include "app/ScriptFiles.h"
#include "app/ScriptRunner.h"
#include "app/WindowPlace.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/input/SdlEventPump.h"
#include "platform/os/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/GlRenderer.h"

namespace s30 {

namespace {

#ifndef __EMSCRIPTEN__
constexpr double kAwayFrameSeconds = 0.1;
#endif

// The frame loop's state. In the browser it lives on the heap for as long as the page does, and
// each animation frame runs one Frame().
class WindowedLoop {
public:
    WindowedLoop(RunServices& services, Console& console, AppContext& context, const CommandLine& cl);
    ~WindowedLoop();
    WindowedLoop(const WindowedLoop&) = delete;
    WindowedLoop& operator=(const WindowedLoop&) = delete;

    void Frame();
    bool Done() const { return engine.QuitRequested(); }
    // 0, or 1 if any console command failed.
    int Status() const { return console.anyFailed() || scriptMissing ? 1 : 0; }

private:
    Engine& engine;
    PlatformServices& kits;
    Console& console;
    AppContext& context;
    ScriptRunner scripts;
    bool scriptMissing = false;
    DevConsoleOverlay overlay;
    FramePresenter presenter;
    MouseCapture mouse;
    FullscreenKeys fullscreen;
    SDL_Window* window;
#ifndef __EMSCRIPTEN__
    // Benchmarks run as fast as they can, whatever the record's frame cap.
    bool paced;
    FramePacer pacer;
#endif
    Uint64 last = 0;
    double frequency = 1.0;
};

WindowedLoop::WindowedLoop(RunServices& services, Console& c, AppContext& ctx, const CommandLine& cl)
    : engine(services.engine()), kits(services.platform()), console(c), context(ctx),
      scripts(console, engine), overlay(console, ResolveStateDirectory() / "console_history"),
      presenter(engine, *kits.glRenderer(), kits.ui(), kits.input(), overlay, services.prefs(),
                ResolveDataDirectory(cl.dataDir) / "screenshots"),
      mouse(engine, kits.input(), overlay),
      fullscreen(kits.glRenderer()->GetWindow(), kits.input(), context.prefs),
      window(kits.glRenderer()->GetWindow().SdlWindow()) {
#ifndef __EMSCRIPTEN__
    paced = cl.bench.empty();
#endif
    if (HasAutoexec()) {
        scripts.AddLine(kAutoexecLine);
    }
    for (const auto& file : cl.execFiles) {
        std::string error;
        const auto lines = ReadScriptFile(file, error);
        if (!lines) {
            std::cerr << "strike30: " << error << "\n";
            scriptMissing = true;
            continue;
        }
        for (const std::string& line : *lines) {
            scripts.AddLine(line);
        }
    }
    for (const auto& command : cl.commands) {
        scripts.AddLine(command);
    }
    context.holdScript = [this](long long frames) { scripts.Hold(frames); };

#ifndef __EMSCRIPTEN__ // a page's canvas is as large as the browser makes it
    WindowPlace::Restore(window, context.prefs, cl.sizeGiven);
#endif
    SdlEventPump* pump = kits.eventPump();
    pump->onEvent = [this](const SDL_Event& event) {
#ifndef __EMSCRIPTEN__
        WindowPlace::KeepShape(window, event);
#endif
        const bool wasOpen = overlay.open();
        const bool taken = overlay.Handle(event);
        if (!wasOpen && overlay.open()) {
            // Whatever was held when the console opened lets go: its release goes to the console.
            kits.input().ReleaseAll();
        }
        return taken;
    };
    pump->onQuit = [this] { engine.RequestQuit(); };
    pump->onApplicationPause = [this](bool paused) { context.focus->Set(paused); };

    engine.AddSubsystem(&mouse);
    engine.AddSubsystem(&scripts);
    // After the scripts in their slot, so a script's `key f11 down` is seen in its own frame.
    engine.AddSubsystem(&fullscreen);
    engine.AddSubsystem(&presenter);
    // The frame's key presses end after the presenter has read F3 and F12.
    engine.RemoveSubsystem(&kits.input());
    engine.AddSubsystem(&kits.input());

    last = SDL_GetPerformanceCounter();
    frequency = double(SDL_GetPerformanceFrequency());
}

WindowedLoop::~WindowedLoop() {
    WindowPlace::Store(window, context.prefs);
    engine.RemoveSubsystem(&presenter);
    engine.RemoveSubsystem(&scripts);
    engine.RemoveSubsystem(&fullscreen);
    engine.RemoveSubsystem(&mouse);
    kits.eventPump()->onEvent = nullptr;
    context.holdScript = nullptr;
}

void WindowedLoop::Frame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double delta = double(now - last) / frequency;
    last = now;
    engine.Frame(context.fixedStep ? Engine::kFixedStep : delta);
#ifndef __EMSCRIPTEN__ // the browser paces a page's frames itself
    const double start = double(now) / frequency;
    const double end = double(SDL_GetPerformanceCounter()) / frequency;
    if (context.focus->away()) {
        // Nobody is looking: a few frames a second keep the window alive without the load.
        if (end - start < kAwayFrameSeconds) {
            SDL_Delay(Uint32((kAwayFrameSeconds - (end - start)) * 1000.0));
        }
    } else if (const double wait = pacer.WaitBeforeNext(start, end, paced ? presenter.frameCap() : 0);
               wait > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
#endif
}

} // namespace

int RunWindowed(RunServices& services, Console& console, AppContext& context, const CommandLine& cl) {
#ifdef __EMSCRIPTEN__
    // The browser calls each frame from its animation frames (none while the page is hidden). The
    // loop lives as long as the page; quitting stops the frames and leaves the last one shown.
    auto* loop = new WindowedLoop(services, console, context, cl);
    OpenPage(console, *context.focus);
    emscripten_set_main_loop_arg(
        [](void* state) {
            auto* running = static_cast<WindowedLoop*>(state);
            running->Frame();
            if (running->Done()) {
                emscripten_cancel_main_loop();
            }
        },
        loop, 0, 1);
    return 0;
#else
    WindowedLoop loop(services, console, context, cl);
    while (!loop.Done()) {
        loop.Frame();
    }
    return loop.Status();
#endif
}

} // namespace s30
