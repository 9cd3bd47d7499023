#pragma once
// The runs that are not play: `--bench mission=N`, `--bench render`, `--bench startup` and
// `--campaign`. They use the run's services and console as a normal run does, but load their own
// first scene.
#include <sstream>
#include <string>

namespace s30 {

class Console;
class RunServices;
struct CommandLine;

struct BenchmarkRun {
    // Why the command line's benchmark or campaign cannot run (empty when it can, or when it asks
    // for none): checked before anything is set up, so a wrong one opens no window.
    static std::string Refusal(const CommandLine& commandLine);
    // Runs what the command line asks for (it has passed Refusal). `answers` is where the console
    // prints (the campaign reads its answers back from it). Returns the exit status.
    static int Run(RunServices& services, Console& console, const CommandLine& commandLine,
                   std::ostringstream& answers);
};

} // namespace s30
