#pragma once
// Runs of the real game in a window (under Xvfb) that stage a scene with `+command` arguments and
// take screenshots, for the render tests that look at a mission as a player would; the pictures and
// each run's log go to a folder of the test program's own.
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenshotImage.h"

namespace s30::test {

class GameRuns {
public:
    // The folder `s30-TAG-PID` in the temporary folder.
    explicit GameRuns(const std::string& tag);

    const std::filesystem::path& folder() const { return dir; }
    std::string Png(const std::string& name) const;
    // `count` screenshots named PREFIX0 … one every `frames` frames, as `+command` arguments.
    std::string Burst(const std::string& prefix, int count, int frames) const;
    // The burst's pictures, read and then deleted (a burst is many megabytes); the run's log stays.
    std::vector<ScreenshotImage> LoadBurst(const std::string& prefix, int count) const;
    // The mission scene (`--scene 2`) on a record of its own with `options` and `script`, then
    // quit; the command line when the game did not exit with status 0, else empty.
    std::string Play(const std::string& name, const std::string& script,
                     const std::string& options = "") const;

private:
    std::filesystem::path dir;
};

// The most pixels of `box` that `keep` holds for in any one of the shots.
template <typename Predicate>
int MostIn(const std::vector<ScreenshotImage>& shots, PixelBox box, Predicate keep) {
    int most = 0;
    for (const ScreenshotImage& shot : shots) {
        most = std::max(most, shot.Count(box, keep));
    }
    return most;
}

// A flash's yellow-white, not the white crosshair.
inline bool WarmGlow(glm::ivec3 p) {
    return p.r > 230 && p.g > 150 && p.b < 160;
}

} // namespace s30::test
