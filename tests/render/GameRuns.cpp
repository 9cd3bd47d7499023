/*
 * Builds a shell command that drives the game, runs it to its end and loads the pictures it wrote.
 * Burst and LoadBurst derive the same paths from prefix and index, so Play must run the burst's
 * script between them.
 */
#include "GameRuns.h"

#include <cstdlib>
#include <unistd.h>

namespace s30::test {

namespace fs = std::filesystem;

GameRuns::GameRuns(const std::string& tag)
    : dir(fs::temp_directory_path() / ("s30-" + tag + "-" + std::to_string(::getpid()))) {
    fs::create_directories(dir);
}

std::string GameRuns::Png(const std::string& name) const {
    return (dir / (name + ".png")).string();
}

std::string GameRuns::Burst(const std::string& prefix, int count, int frames) const {
    std::string script;
    for (int i = 0; i < count; ++i) {
        // The wait comes before each shot, the first included; the leading space lets the result
        // follow other arguments.
        script += " \"+frames " + std::to_string(frames) + "\" \"+screenshot " +
                  Png(prefix + std::to_string(i)) + "\"";
    }
    return script;
}

std::vector<ScreenshotImage> GameRuns::LoadBurst(const std::string& prefix, int count) const {
    std::vector<ScreenshotImage> shots;
    for (int i = 0; i < count; ++i) {
        const std::string png = Png(prefix + std::to_string(i));
        // A picture that fails to load is skipped, leaving the result shorter than `count`.
        if (auto shot = ScreenshotImage::Load(png)) {
            shots.push_back(std::move(*shot));
        }
        fs::remove(png);
    }
    return shots;
}

std::string GameRuns::Play(const std::string& name, const std::string& script,
                           const std::string& options) const {
    std::string command = std::string(S30_GAME) + " " + options + " --data " +
                          (dir / (name + "-data")).string() + " --scene 2 " + script + " +quit";
    command += " >" + (dir / (name + ".log")).string() + " 2>&1";
    // The call blocks until the shell ends, so the pictures can be loaded on return.
    return std::system(command.c_str()) == 0 ? std::string() : command;
}

} // namespace s30::test
