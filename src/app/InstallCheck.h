#pragma once
// The generated files a run cannot do without, checked before its first scene: every image the
// game draws (a missing or damaged one would leave a silent blank), the mission level (without it
// a mission is an empty screen) and its baked navigation mesh (without it enemies could not move). The
// soldiers' clip file is read once, as the run sets up, and a bad one stops the start in the same words
// (DamagedInstall). A missing or damaged sound is not among them: the run reports it by name when the sound
// is first wanted and plays on without it, as it does without a sound device.
#include <filesystem>
#include <string>

namespace s30 {

// Why the install under `assetRoot` (and the game files' level and navigation mesh) cannot be played, naming
// the file and what is wrong with it; empty when it can.
std::string InstallProblem(const std::filesystem::path& assetRoot);

// Why the start stops on a damaged generated file: `problem` ("FILE: what is wrong") and the remedy.
std::string DamagedInstall(const std::string& problem);

} // namespace s30
