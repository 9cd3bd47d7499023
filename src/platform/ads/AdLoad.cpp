#include "platform/ads/AdLoad.h"

namespace s30 {

namespace {
// Frame times summed in doubles fall short of a latency by far less than this, and a load should
// come due on the frame its latency says.
constexpr double tolerance = 1e-6;
} // namespace

bool AdLoad::Begin(double latency) {
    if (state == State::Loading || state == State::Ready)
        return false;
    state = State::Loading;
    remaining = latency > 0.0 ? latency : 0.0;
    return true;
}

void AdLoad::Advance(double seconds) {
    if (state == State::Loading)
        remaining -= seconds;
}

bool AdLoad::IsDue() const {
    return state == State::Loading && remaining <= tolerance;
}

void AdLoad::Resolve(bool filled) {
    if (state == State::Loading)
        state = filled ? State::Ready : State::Unfilled;
}

} // namespace s30
