#include "app/ScriptRunner.h"

#include "app/console/Console.h"
#include "platform/engine/Engine.h"

namespace s30 {

void ScriptRunner::PollEvents(double /*unscaledDelta*/) {
    if (heldFrames > 0) {
        --heldFrames;
        return;
    }
    while (!lines.empty() && heldFrames == 0 && !engine.QuitRequested()) {
        const std::string line = std::move(lines.front());
        lines.pop_front();
        console.Execute(line);
    }
}

} // namespace s30
