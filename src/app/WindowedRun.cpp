#include "app/WindowedRun.h"

#include <SDL.h>
#include <chrono>
#include <iostream>
#include <thread>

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
constexpr double kAwayFrameSeconds = 0.1;
} // namespace

int RunWindowed(RunServices& services, Console& console, AppContext& context, const CommandLine& cl) {
    Engine& engine = services.engine();
    PlatformServices& kits = services.platform();

    ScriptRunner scripts(console, engine);
    if (HasAutoexec()) {
        scripts.AddLine(kAutoexecLine);
    }
    bool scriptMissing = false;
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
    context.holdScript = [&scripts](long long frames) { scripts.Hold(frames); };

    DevConsoleOverlay overlay(console, ResolveStateDirectory() / "console_history");
    SDL_Window* window = kits.glRenderer()->GetWindow().SdlWindow();
    WindowPlace::Restore(window, context.prefs, cl.sizeGiven);
    SdlEventPump* pump = kits.eventPump();
    pump->onEvent = [&overlay, &kits, window](const SDL_Event& event) {
        WindowPlace::KeepShape(window, event);
        const bool wasOpen = overlay.open();
        const bool taken = overlay.Handle(event);
        if (!wasOpen && overlay.open()) {
            // Whatever was held when the console opened lets go: its release goes to the console.
            kits.input().ReleaseAll();
        }
        return taken;
    };
    pump->onQuit = [&engine] { engine.RequestQuit(); };
    pump->onApplicationPause = [&context](bool paused) { context.focus->Set(paused); };

    FramePresenter presenter(engine, *kits.glRenderer(), kits.ui(), kits.input(), overlay, services.prefs(),
                             ResolveDataDirectory(cl.dataDir) / "screenshots");
    MouseCapture mouse(engine, kits.input(), overlay);
    engine.AddSubsystem(&mouse);
    engine.AddSubsystem(&scripts);
    // After the scripts in their slot, so a script's `key f11 down` is seen in its own frame.
    FullscreenKeys fullscreen(kits.glRenderer()->GetWindow(), kits.input(), context.prefs);
    engine.AddSubsystem(&fullscreen);
    engine.AddSubsystem(&presenter);
    // The frame's key presses end after the presenter has read F3 and F12.
    engine.RemoveSubsystem(&kits.input());
    engine.AddSubsystem(&kits.input());

    // Benchmarks run as fast as they can, whatever the record's frame cap.
    const bool paced = cl.bench.empty();
    FramePacer pacer;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    while (!engine.QuitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = double(now - last) / frequency;
        last = now;
        engine.Frame(delta);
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
    }

    WindowPlace::Store(window, context.prefs);
    engine.RemoveSubsystem(&presenter);
    engine.RemoveSubsystem(&scripts);
    engine.RemoveSubsystem(&fullscreen);
    engine.RemoveSubsystem(&mouse);
    pump->onEvent = nullptr;
    context.holdScript = nullptr;
    return console.anyFailed() || scriptMissing ? 1 : 0;
}

} // namespace s30
