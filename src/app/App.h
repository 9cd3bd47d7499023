#pragma once
// One run of the game: sets up the engine, the player record, the configuration and the platform
// back ends for the kind of run (headless or windowed), then runs the console's input or the window's
// frame loop until the game quits.
#include "app/CommandLine.h"

namespace s30 {

// Returns the process exit status: 0, or 1 if any console command failed (2 for set-up errors).
int RunGame(const CommandLine& commandLine);

} // namespace s30
