#include "app/WindowedRun.h"

#include <SDL.h>
#include <iostream>

#include "app/AppContext.h"
#include "app/CommandLine.h"
#include "app/DevConsoleOverlay.h"
#include "app/FramePresenter.h"
#include "app/MouseCapture.h"
#include "app/PlatformServices.h"
#include "app/RunServices.h"
#include "app/ScriptFiles.h"
#include "app/ScriptRunner.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/input/SdlEventPump.h"
#include "platform/os/DataDirectory.h"
#include "platform/prefs/PreferenceStore.h"

namespace s30 {

int RunWindowed(RunServices& services, Console& console, AppContext& context, const CommandLine& cl) {
    Engine& engine = services.engine();
    PlatformServices& kits = services.platform();

    ScriptRunner scripts(console, engine);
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

    DevConsoleOverlay overlay(console);
    SdlEventPump* pump = kits.eventPump();
    pump->onEvent = [&overlay](const SDL_Event& event) { overlay.Handle(event); };
    pump->onQuit = [&engine] { engine.RequestQuit(); };
    pump->onApplicationPause = [&engine, &services](bool paused) {
        engine.SendApplicationPause(paused);
        if (paused) {
            services.prefs().SafePoint(); // the game may never come back from the background
        }
    };

    FramePresenter presenter(engine, *kits.glRenderer(), kits.ui(), kits.input(), overlay,
                             ResolveDataDirectory(cl.dataDir) / "screenshots");
    MouseCapture mouse(engine, kits.input(), overlay);
    engine.AddSubsystem(&mouse);
    engine.AddSubsystem(&scripts);
    engine.AddSubsystem(&presenter);

    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    while (!engine.QuitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = double(now - last) / frequency;
        last = now;
        engine.Frame(delta);
    }

    engine.RemoveSubsystem(&presenter);
    engine.RemoveSubsystem(&scripts);
    engine.RemoveSubsystem(&mouse);
    pump->onEvent = nullptr;
    context.holdScript = nullptr;
    return console.anyFailed() || scriptMissing ? 1 : 0;
}

} // namespace s30
