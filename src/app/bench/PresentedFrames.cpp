/*
 * Joins a presenter to the run's engine for the lifetime of one object. Possible has to be asked
 * first, because the constructor dereferences the renderer and the event pump unchecked.
 */
#include "app/bench/PresentedFrames.h"

#include <cstdio>
#include <filesystem>

#include "app/PlatformServices.h"
#include "app/RunServices.h"
#include "platform/engine/Engine.h"
#include "platform/input/SdlEventPump.h"

namespace s30 {

bool PresentedFrames::Possible(RunServices& services, const char* bench) {
    if (services.platform().glRenderer() && services.platform().eventPump()) {
        return true;
    }
    std::fprintf(stderr, "strike30: --bench %s needs a window\n", bench);
    return false;
}

PresentedFrames::PresentedFrames(RunServices& services, Console& console)
    : engine(services.engine()), pump(*services.platform().eventPump()), overlay(console),
      presenter(engine, *services.platform().glRenderer(), services.platform().ui(),
                services.platform().input(), overlay, services.prefs(),
                std::filesystem::temp_directory_path()) {
    pump.onQuit = [this] { engine.RequestQuit(); };
    engine.AddSubsystem(&presenter);
}

// The engine's subsystem pointer and the callback's captured this both point into this object, so
// they are taken back before its members are destroyed.
PresentedFrames::~PresentedFrames() {
    engine.RemoveSubsystem(&presenter);
    pump.onQuit = nullptr;
}

} // namespace s30
