#pragma once
// The frame loop of a windowed run: real time, SDL events, console scripts alongside the game, the
// developer console, and the presenter drawing each frame, until the game quits.
namespace s30 {

class Console;
class RunServices;
struct AppContext;
struct CommandLine;

// Returns 0, or 1 if any console command failed.
int RunWindowed(RunServices& services, Console& console, AppContext& context, const CommandLine& commandLine);

} // namespace s30
