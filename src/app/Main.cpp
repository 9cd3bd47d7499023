// strike30: the game's entry point.
#include <iostream>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::string error;
    auto commandLine = s30::ParseCommandLine(argc, argv, error);
    if (!commandLine) {
        std::cerr << "strike30: " << error << "\n";
        return 2;
    }
    return s30::RunGame(*commandLine);
}
