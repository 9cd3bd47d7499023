// Console commands of the window: screenshots of the frame and the frame's step.
#include "app/AppContext.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"

namespace s30 {

void RegisterWindowCommands(AppContext& c) {
    c.console.Register("screenshot", "screenshot FILE", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "screenshot FILE");
        if (c.headless) {
            throw ConsoleError{"screenshots need a window (this run is headless)"};
        }
        Renderer* renderer = c.engine.Get<Renderer>();
        if (!renderer) {
            throw ConsoleError{"no renderer is running"};
        }
        if (auto error = renderer->Screenshot(a[0])) {
            throw ConsoleError{*error};
        }
    });
    c.console.Register("fixedstep", "fixedstep on|off", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "fixedstep on|off");
        if (a[0] != "on" && a[0] != "off") {
            throw ConsoleError{"usage: fixedstep on|off"};
        }
        // Headless runs always step 1/60 s; the flag only changes a window's frames.
        c.fixedStep = a[0] == "on";
    });
}

} // namespace s30
