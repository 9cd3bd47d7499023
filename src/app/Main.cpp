// strike30: the game's entry point.
#include <iostream>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::string error;
    std::string help;
    auto commandLine = s30::ParseCommandLine(argc, argv, error, help);
    // A request for help also yields no command line, so its text is tested first: help exits with
    // 0, an error with 2.
    if (!commandLine && !help.empty()) {
        std::cout << help;
        return 0;
    }
    if (!commandLine) {
        std::cerr << "strike30: " << error << "\n";
        return 2;
    }
    return s30::RunGame(*commandLine);
}
