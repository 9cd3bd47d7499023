#include "app/FramePacer.h"

#include <algorithm>

namespace s30 {

double FramePacer::WaitBeforeNext(double frameStart, double frameEnd, int cap) {
    if (cap <= 0) {
        slot.reset();
        return 0.0;
    }
    const double period = 1.0 / cap;
    // The first capped frame started on its slot.
    slot = slot.value_or(frameStart) + period;
    if (*slot < frameEnd - period) {
        slot = frameEnd;
    }
    return std::max(*slot - frameEnd, 0.0);
}

} // namespace s30
