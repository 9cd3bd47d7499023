#pragma once
// One ad slot of the simulated network (the banner, the interstitial, the rewarded video): idle,
// loading until its latency has passed, then ready or unfilled as the SDK decides, and back to idle
// once shown. A slot that is loading or ready ignores further loads; an unfilled one stays so until
// the next load is asked for (the network never retries by itself).
namespace s30 {

class AdLoad {
public:
    enum class State { Idle, Loading, Ready, Unfilled };

    // Starts loading unless already loading or ready; returns whether it started.
    bool Begin(double latency);
    // Counts the latency down by this much unscaled time.
    void Advance(double seconds);
    // Loading and its latency has passed: the SDK now decides the fill with Resolve.
    bool IsDue() const;
    void Resolve(bool filled);
    // Ready → idle (shown), or anything → idle (destroyed).
    void Reset() { state = State::Idle; }

    State Current() const { return state; }
    bool IsReady() const { return state == State::Ready; }

private:
    State state = State::Idle;
    double remaining = 0.0;
};

} // namespace s30
