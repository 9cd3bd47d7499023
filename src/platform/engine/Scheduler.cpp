/*
 * Runs coroutines and named calls against a clock that SetClock supplies. Both live in lists whose
 * entries are marked cancelled first and erased later by Sweep, which does nothing while
 * resumeDepth shows that a walk or a resume is under way. This lets a running sequence or call
 * start and cancel others, itself included, without breaking the loop that invoked it.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/Component.h"

namespace s30 {

namespace {
// Absorbs rounding in summed frame times: a wait of 0.1 s counts as over at 0.0999995 s.
constexpr double kTolerance = 1e-6;
}

// Coroutines still suspended are destroyed here; entries that passed their handle on hold an empty
// one and are skipped.
Scheduler::~Scheduler() {
    for (auto& w : waiting) {
        if (w.handle) {
            w.handle.destroy();
        }
    }
}

void Scheduler::SetClock(double gameTime, uint64_t frame, float timeScale) {
    now = gameTime;
    frameNumber = frame;
    scale = timeScale;
}

// Takes the coroutine over from the sequence and runs it at once, up to its first wait, before
// returning.
void Scheduler::Start(Component& owner, Sequence sequence) {
    Sequence::Handle handle = sequence.Release();
    if (!handle) {
        return;
    }
    waiting.push_back(Waiting{handle, &owner, frameNumber, now});
    Resume(std::prev(waiting.end()));
    Sweep();
}

void Scheduler::Resume(std::list<Waiting>::iterator it) {
    it->running = true;
    // Cleared so that finding None again after the resume means no new wait was requested.
    it->handle.promise().waitKind = WaitKind::None;
    ++resumeDepth;
    it->handle.resume();
    --resumeDepth;
    it->running = false;
    if (it->handle.done() || it->cancelled || it->handle.promise().waitKind == WaitKind::None) {
        it->cancelled = true; // finished: the sweep destroys the frame
        return;
    }
    // It waits again: file it at the end, so resumption keeps the order in which waits began.
    Waiting again{it->handle, it->owner, frameNumber, now};
    // The new entry now owns the coroutine. Without emptying this handle, the sweep of the old
    // entry would destroy a sequence that is still waiting.
    it->handle = {};
    it->cancelled = true;
    waiting.push_back(again);
}

void Scheduler::Sweep() {
    // Entries are erased only outside every walk over the lists.
    if (resumeDepth > 0) {
        return;
    }
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (it->cancelled && !it->running) {
            if (it->handle) {
                it->handle.destroy();
            }
            it = waiting.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = invocations.begin(); it != invocations.end();) {
        it = it->cancelled ? invocations.erase(it) : std::next(it);
    }
}

// A sequence may cancel its own owner's sequences: it is only marked here, runs on to its next
// suspension, and Resume then declines to file it again.
void Scheduler::CancelSequences(const Component& owner) {
    for (auto& w : waiting) {
        if (w.owner == &owner) {
            w.cancelled = true;
        }
    }
    Sweep();
}

void Scheduler::ResumeDueSequences() {
    if (scale <= 0.0f) {
        return;
    }
    // Only sequences that were waiting when this step began; re-filed ones wait for a later frame.
    const auto end = waiting.end();
    auto last = waiting.empty() ? end : std::prev(end);
    if (last == end) {
        return;
    }
    // Keeps nested sweeps from erasing the entry this loop stands on, or the one it ends at.
    ++resumeDepth;
    for (auto it = waiting.begin();; ++it) {
        const bool isLast = it == last;
        // A wait begun in frame 7 is first considered in frame 8, however short it is.
        if (!it->cancelled && it->beganFrame < frameNumber && scale > 0.0f) {
            const auto& promise = it->handle.promise();
            const bool due = promise.waitKind == WaitKind::NextFrame ||
                             now - it->beganTime >= promise.waitSeconds - kTolerance;
            if (due) {
                Resume(it);
            }
        }
        if (isLast) {
            break;
        }
    }
    --resumeDepth;
    Sweep();
}

std::size_t Scheduler::SequenceCount() const {
    std::size_t n = 0;
    for (const auto& w : waiting) {
        // A sequence that was filed again can leave its cancelled old entry behind until the
        // sweep, and must not count twice.
        n += w.cancelled ? 0 : 1;
    }
    return n;
}

// With a delay of 0 the first call happens right here: at time 10 with period 2 it runs now and is
// next due at 12. A delay of 3 makes it first due at 13, from RunDueInvocations.
void Scheduler::Invoke(Component& owner, std::string name, double delay, double period,
                       std::function<void()> call) {
    invocations.push_back(Invocation{&owner, std::move(name), period, now + delay, std::move(call)});
    if (delay <= 0.0) {
        Invocation& inv = invocations.back();
        inv.due = now + inv.period;
        auto callCopy = inv.call; // the call may cancel and so erase its own entry
        callCopy();
    }
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
    for (auto& inv : invocations) {
        if (inv.owner == &owner && inv.name == name) {
            inv.cancelled = true;
        }
    }
}

// Only marks the entries, so it can be called from within an invocation; a later Sweep erases
// them.
void Scheduler::CancelInvokes(const Component& owner) {
    for (auto& inv : invocations) {
        if (inv.owner == &owner) {
            inv.cancelled = true;
        }
    }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
    for (const auto& inv : invocations) {
        if (!inv.cancelled && inv.owner == &owner && inv.name == name) {
            return true;
        }
    }
    return false;
}

void Scheduler::RunDueInvocations() {
    if (invocations.empty()) {
        return;
    }
    const auto last = std::prev(invocations.end());
    ++resumeDepth;
    for (auto it = invocations.begin();; ++it) {
        const bool isLast = it == last;
        // The due time moves on before the call and by one period only. Due at 5 with period 2, a
        // frame at 9.5 fires once and sets 7, so the missed call follows in the next frame.
        if (!it->cancelled && now >= it->due - kTolerance) {
            // A period of 0 or less repeats every frame.
            it->due = it->period > 0.0 ? it->due + it->period : now;
            auto call = it->call;
            call();
        }
        if (isLast) {
            break;
        }
    }
    --resumeDepth;
    Sweep();
}

// CancelSequences sweeps before the invocations are marked, hence the second sweep. During a walk
// both are put off until it ends.
void Scheduler::Forget(const Component& owner) {
    CancelSequences(owner);
    CancelInvokes(owner);
    Sweep();
}

} // namespace s30
