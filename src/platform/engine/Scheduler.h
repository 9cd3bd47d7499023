#pragma once
// The scheduler of timed sequences and repeating invocations.
//
// Sequences: resumed once a frame at one point (step 6 of the frame), in the order they began
// waiting. A wait begun in frame F can end in frame F+1 at the earliest; while the time scale is 0 no
// wait ends. Cancelled sequences are never resumed; their frames are destroyed from outside the
// coroutine, after the step that is running has reached its next wait.
//
// Invocations: named repeating calls counted in scaled time. Each fires at most once per frame and
// keeps its cadence by moving its due time on by one period (a long frame does not fire twice, and
// the next call is not delayed by it). They survive their object being switched off and end only when
// cancelled or when the object is destroyed.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Sequence.h"

namespace s30 {

class Component;

class Scheduler {
public:
    ~Scheduler();

    // Clock values the scheduler compares against; set by the engine at the start of each frame.
    void SetClock(double gameTime, uint64_t frame, float timeScale);

    void Start(Component& owner, Sequence sequence);
    void CancelSequences(const Component& owner);
    void ResumeDueSequences();
    std::size_t SequenceCount() const;

    void Invoke(Component& owner, std::string name, double delay, double period, std::function<void()> call);
    void CancelInvoke(const Component& owner, std::string_view name);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    void RunDueInvocations();

    // Everything the component owns ends: used when its object is destroyed.
    void Forget(const Component& owner);

private:
    struct Waiting {
        Sequence::Handle handle;
        Component* owner;
        uint64_t beganFrame;
        double beganTime;
        bool cancelled = false;
        bool running = false;
    };
    struct Invocation {
        Component* owner;
        std::string name;
        double period;
        double due;
        std::function<void()> call;
        bool cancelled = false;
    };

    // Resumes one sequence and files it again if it waits once more.
    void Resume(std::list<Waiting>::iterator it);
    void Sweep();

    std::list<Waiting> waiting;
    std::list<Invocation> invocations;
    double now = 0.0;
    uint64_t frameNumber = 0;
    float scale = 1.0f;
    int resumeDepth = 0;
};

} // namespace s30
