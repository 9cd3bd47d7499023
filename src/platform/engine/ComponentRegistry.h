#pragma once
// The live components, kept per exact type so that a frame visits only the kinds it needs (the
// camera, the renderers, the canvases) instead of walking every object and every component.
//
// A component is live from just before its OnEnable until just before its OnDisable (or its
// destruction): while its object is active in the hierarchy of a loaded scene. Each list is in
// scene order, as a walk of the trees would meet the components: persistent objects first, each
// object before its children, an object's components in the order they were added. Components that
// define Start or Update are kept in one more list, the engine's update list.
//
// A list may change while it is walked: a component that goes is skipped from then on, and one that
// comes is walked from the next walk on.
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"

namespace s30 {

class GameObject;

// Whether `a` comes before `b` in scene order (each object before its children; persistent
// scene first).
bool PrecedesInScene(const GameObject& a, const GameObject& b);
bool PrecedesInScene(const Component& a, const Component& b);

class ComponentList {
public:
    // `slot` is the member in which each component remembers where it sits in this list.
    explicit ComponentList(std::uint32_t Component::LiveSlots::*slot) : slotOf(slot) {}

    // Brings the list to scene order for `orderEpoch` (the engine's count of moves that changed
    // the order of objects already placed: reparenting, moving between scenes).
    void Add(Component& component, std::uint64_t orderEpoch);
    void Remove(Component& component);
    bool Contains(const Component& component) const { return component.live.*slotOf != kNoSlot; }
    std::size_t size() const { return entries.size() - gaps - arriving.size(); }
    // Counts the comings and goings: unchanged while the same components stay live.
    std::uint64_t revision() const { return changes; }

    // Calls `visit(Component&)` for every live component in scene order.
    template <class F> void ForEach(std::uint64_t orderEpoch, F&& visit) {
        Settle(orderEpoch);
        ++walkers;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (Component* c = entries[i]) {
                visit(*c);
            }
        }
        if (--walkers == 0) {
            Settle(orderEpoch);
        }
    }
    // The first live component in scene order, or null.
    Component* First(std::uint64_t orderEpoch);

    static constexpr std::uint32_t kNoSlot = Component::LiveSlots::kNone;

private:
    void Settle(std::uint64_t orderEpoch);
    void Insert(Component& component);
    void Renumber(std::size_t from);

    std::uint32_t Component::LiveSlots::*slotOf;
    std::vector<Component*> entries;  // null where a component went during a walk
    std::vector<Component*> arriving; // added during a walk
    std::size_t gaps = 0;
    std::uint64_t changes = 0;
    int walkers = 0;
    std::uint64_t epoch = 0;
};

class ComponentRegistry {
public:
    ComponentRegistry();
    ~ComponentRegistry();
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    void Enable(Component& component);
    void Disable(Component& component);

    // The live components of one exact type; null when none of that type was ever live.
    ComponentList* Of(const std::type_info& type) const;
    // The live components that define Start or Update.
    ComponentList& updating() { return updateList; }

    std::uint64_t orderEpoch() const { return epoch; }
    // Objects already placed changed their order (a reparenting, a move to another scene).
    void OrderChanged() { ++epoch; }

private:
    std::unordered_map<std::type_index, std::unique_ptr<ComponentList>> byType;
    ComponentList updateList;
    std::uint64_t epoch = 0;
};

} // namespace s30
