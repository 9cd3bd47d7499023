#pragma once
// Holds a windowed run to at most a given number of frames a second. Frames are given slots one
// period apart from the first; after each frame the pacer says how long to wait for the next slot.
// A frame that overruns its slot lets the next begin at once, and one that falls more than a period
// behind starts the slots afresh instead of hurrying the frames after it to catch up.
#include <optional>

namespace s30 {

class FramePacer {
public:
    // Seconds to wait after a frame that ran from frameStart to frameEnd (seconds on a steady
    // clock) before the next one starts; always 0 when cap is 0 (no cap).
    double WaitBeforeNext(double frameStart, double frameEnd, int cap);

private:
    std::optional<double> slot; // when the next frame is due to start
};

} // namespace s30
