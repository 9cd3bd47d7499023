/*
 * Keeps the enabled components in lists that follow scene order, one list for each concrete type
 * plus one for those with frame hooks. A component stores its slot in each list, so removing a
 * placed one needs no search. While a list is being walked its entries do not move: removals leave
 * null gaps and additions wait in arriving, until Settle runs with no walker and puts the list in
 * order. A changed order epoch makes Settle sort again.
 */
#include "platform/engine/ComponentRegistry.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace s30 {

namespace {

int Depth(const GameObject* o) {
    int depth = 0;
    for (; o->parent(); o = o->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

// Both objects climb to equal depth, then together until their parents match, where sibling order
// decides. With a at depth 3 and b at depth 1, a climbs two steps first; if it meets b there, b is
// its ancestor and comes first.
bool PrecedesInScene(const GameObject& a, const GameObject& b) {
    if (&a == &b) {
        return false;
    }
    const GameObject* x = &a;
    const GameObject* y = &b;
    int dx = Depth(x);
    int dy = Depth(y);
    // An ancestor comes before everything below it.
    for (; dx > dy; --dx) {
        x = x->parent();
        if (x == y) {
            return false;
        }
    }
    for (; dy > dx; --dy) {
        y = y->parent();
        if (y == x) {
            return true;
        }
    }
    // Ends at two roots at the latest, as their parents are both null.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (!x->parent() && &x->scene() != &y->scene()) {
        return x->scene().buildIndex() < 0; // the persistent scene first
    }
    return x->siblingIndex() < y->siblingIndex();
}

bool PrecedesInScene(const Component& a, const Component& b) {
    if (&a.gameObject() == &b.gameObject()) {
        return a.indexInObject() < b.indexInObject();
    }
    return PrecedesInScene(a.gameObject(), b.gameObject());
}

void ComponentList::Add(Component& component, std::uint64_t orderEpoch) {
    if (Contains(component)) {
        return;
    }
    ++changes;
    if (walkers > 0) {
        component.live.*slotOf = kNoSlot - 1; // counted as in the list; placed when the walk ends
        arriving.push_back(&component);
        return;
    }
    // Settling comes first because Insert dereferences the entries it compares and relies on their
    // being sorted.
    Settle(orderEpoch);
    Insert(component);
}

void ComponentList::Insert(Component& component) {
    // Whole trees enable in scene order, so a new component most often goes last.
    const auto before = [](const Component* a, const Component* b) { return PrecedesInScene(*a, *b); };
    if (entries.empty() || before(entries.back(), &component)) {
        component.live.*slotOf = std::uint32_t(entries.size());
        entries.push_back(&component);
        return;
    }
    // Putting B between A and C gives index 1, and C is renumbered to slot 2.
    const auto at = std::upper_bound(entries.begin(), entries.end(), &component, before);
    const std::size_t index = std::size_t(at - entries.begin());
    entries.insert(at, &component);
    Renumber(index);
}

void ComponentList::Remove(Component& component) {
    const std::uint32_t slot = component.live.*slotOf;
    if (slot == kNoSlot) {
        return;
    }
    component.live.*slotOf = kNoSlot;
    ++changes;
    if (slot == kNoSlot - 1) {
        arriving.erase(std::remove(arriving.begin(), arriving.end(), &component), arriving.end());
        return;
    }
    if (walkers > 0) {
        // Erasing would shift the entries under the walker, so the slot is only emptied.
        entries[slot] = nullptr;
        ++gaps;
        return;
    }
    entries.erase(entries.begin() + slot);
    Renumber(slot);
}

Component* ComponentList::First(std::uint64_t orderEpoch) {
    Settle(orderEpoch);
    // During a walk Settle does nothing, so gaps can still be here.
    for (Component* c : entries) {
        if (c) {
            return c;
        }
    }
    return nullptr;
}

void ComponentList::Settle(std::uint64_t orderEpoch) {
    if (walkers > 0) {
        return;
    }
    // Gaps go before the sort, whose comparison would dereference null; arrivals go in last, since
    // their binary search needs sorted entries.
    if (gaps > 0) {
        entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
        gaps = 0;
        Renumber(0);
    }
    if (epoch != orderEpoch) {
        epoch = orderEpoch;
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Component* a, const Component* b) { return PrecedesInScene(*a, *b); });
        Renumber(0);
    }
    if (!arriving.empty()) {
        const auto incoming = std::move(arriving);
        arriving.clear();
        for (Component* c : incoming) {
            Insert(*c);
        }
    }
}

void ComponentList::Renumber(std::size_t from) {
    for (std::size_t i = from; i < entries.size(); ++i) {
        if (entries[i]) {
            entries[i]->live.*slotOf = std::uint32_t(i);
        }
    }
}

ComponentRegistry::ComponentRegistry() : updateList(&Component::LiveSlots::updating) {}

ComponentRegistry::~ComponentRegistry() = default;

void ComponentRegistry::Enable(Component& component) {
    if (!component.live.typeList) {
        auto& list = byType[std::type_index(typeid(component))];
        if (!list) {
            list = std::make_unique<ComponentList>(&Component::LiveSlots::ofType);
        }
        // Cached so that later calls skip the map lookup; the map owns each list through a
        // unique_ptr, so the pointer survives the map growing.
        component.live.typeList = list.get();
    }
    component.live.typeList->Add(component, epoch);
    if (component.definesFrameHooks) {
        updateList.Add(component, epoch);
    }
}

void ComponentRegistry::Disable(Component& component) {
    if (component.live.typeList) {
        component.live.typeList->Remove(component);
    }
    updateList.Remove(component);
}

// Matches the exact type only: asking for a base class does not find its derived components. A
// list that has emptied is still returned.
ComponentList* ComponentRegistry::Of(const std::type_info& type) const {
    auto it = byType.find(std::type_index(type));
    return it == byType.end() ? nullptr : it->second.get();
}

} // namespace s30
