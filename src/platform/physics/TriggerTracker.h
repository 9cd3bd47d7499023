#pragma once
// The trigger pairs of the physics world and their hooks: each step it takes the pairs that
// overlap now, diffs them with the previous step's and calls OnTriggerExit, OnTriggerEnter and
// OnTriggerStay on both sides. A collider that leaves the world while hooks are running has its
// exits queued and delivered at the end of the same step (its object is alive until the end of the
// frame); outside hook delivery its exits are delivered at once. Internal to the physics kit.
#include <vector>

namespace s30 {

class Collider;
class GameObject;

class TriggerTracker {
public:
    struct Pair {
        Collider* trigger = nullptr;
        Collider* other = nullptr;
        bool operator==(const Pair&) const = default;
    };

    // Replaces the current pairs by `overlapping` and calls the hooks of the difference.
    void Update(const std::vector<Pair>& overlapping);
    // Drops every pair of `collider`, with exits when `notify`.
    void Forget(const Collider& collider, bool notify);
    void Clear() { pairs.clear(); }
    const std::vector<Pair>& current() const { return pairs; }

private:
    enum class Hook { Enter, Stay, Exit };
    struct Event {
        Pair pair;
        Hook hook;
    };
    bool Has(const Pair& pair) const;
    void Deliver(const Event& event);
    static void Send(GameObject& target, Hook hook, GameObject& other);

    std::vector<Pair> pairs;
    std::vector<Event> queuedExits;
    bool delivering = false;
};

} // namespace s30
