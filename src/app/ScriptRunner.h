#pragma once
// Console scripts in a window (--exec files and +command arguments): run alongside the game in real
// time, in step 2 of each frame. `frames N` and `wait S` hold the script for that many rendered
// frames, so a script can press, wait and take screenshots as a person would.
#include <deque>
#include <string>

#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class Console;
class Engine;

class ScriptRunner : public EngineSubsystem {
public:
    ScriptRunner(Console& console, Engine& engine)
        : EngineSubsystem(FrameSlot::Scripts), console(console), engine(engine) {}

    void AddLine(std::string line) { lines.push_back(std::move(line)); }
    // Holds the script while `frames` frames are drawn, this one first: it goes on in step 2 of the
    // `frames`-th frame from now.
    void Hold(long long frames) { heldFrames += frames > 0 ? frames : 0; }
    bool finished() const { return lines.empty() && heldFrames == 0; }

    // Step 2: counts a held frame down, or runs lines until one holds the script.
    void PollEvents(double unscaledDelta) override;

private:
    Console& console;
    Engine& engine;
    std::deque<std::string> lines;
    long long heldFrames = 0;
};

} // namespace s30
