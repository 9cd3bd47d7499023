#include "app/ScriptRunner.h"

#include "app/console/Console.h"
#include "platform/engine/Engine.h"

namespace s30 {

void ScriptRunner::PollEvents(double /*unscaledDelta*/) {
    // A hold of N frames ends in this step of the N-th frame after the one that asked for it: the
    // frames between were drawn, so `frames 1` then `screenshot` shows the frame of the line before.
    if (heldFrames > 0 && --heldFrames > 0) {
        return;
    }
    while (!lines.empty() && heldFrames == 0 && !engine.QuitRequested()) {
        const std::string line = std::move(lines.front());
        lines.pop_front();
        console.Execute(line);
    }
}

} // namespace s30
