/*
 * Turns two successive lists of overlapping pairs into enter, stay and exit hooks. Update collects
 * its events first, then replaces the stored pairs, then delivers, so hooks run against the new
 * state. The delivering flag decides whether Forget sends its exits itself or puts them in
 * queuedExits, which Update drains after its own events.
 */
#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace s30 {

bool TriggerTracker::Has(const Pair& pair) const {
    return std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
}

void TriggerTracker::Update(const std::vector<Pair>& overlapping) {
    std::vector<Event> events;
    for (const Pair& old : pairs) {
        if (std::find(overlapping.begin(), overlapping.end(), old) == overlapping.end()) {
            events.push_back({old, Hook::Exit});
        }
    }
    // A new pair gets Enter and Stay in the same step. With A and B before and B and C now, the
    // events are exit A, stay B, enter C, stay C.
    for (const Pair& now : overlapping) {
        if (!Has(now)) {
            events.push_back({now, Hook::Enter});
        }
        events.push_back({now, Hook::Stay});
    }
    // Has must answer for the new list during delivery. Forget may edit that list meanwhile, while
    // the loop walks its own copy of the events.
    pairs = overlapping;

    delivering = true;
    for (const Event& event : events) {
        // A hook may have taken either collider out of the world since; its exit is queued.
        if (event.hook == Hook::Exit || Has(event.pair)) {
            Deliver(event);
        }
    }
    // Exit hooks may queue further exits, so each batch is moved out before it is walked and the
    // loop runs until a pass adds none.
    while (!queuedExits.empty()) {
        std::vector<Event> exits = std::move(queuedExits);
        queuedExits.clear();
        for (const Event& event : exits) {
            Deliver(event);
        }
    }
    delivering = false;
}

void TriggerTracker::Forget(const Collider& collider, bool notify) {
    std::vector<Event> exits;
    auto involved = [&](const Pair& p) { return p.trigger == &collider || p.other == &collider; };
    for (const Pair& p : pairs) {
        if (involved(p)) {
            exits.push_back({p, Hook::Exit});
        }
    }
    // The pairs go before a hook runs, so a repeated Forget from inside a hook finds none and
    // sends no second exit.
    pairs.erase(std::remove_if(pairs.begin(), pairs.end(), involved), pairs.end());
    if (!notify) {
        // The collider may be going away; queued exits must not reach it either.
        auto queuedFor = [&](const Event& e) { return involved(e.pair); };
        queuedExits.erase(std::remove_if(queuedExits.begin(), queuedExits.end(), queuedFor),
                          queuedExits.end());
        return;
    }
    if (delivering) {
        queuedExits.insert(queuedExits.end(), exits.begin(), exits.end());
        return;
    }
    delivering = true;
    for (const Event& event : exits) {
        Deliver(event);
    }
    delivering = false;
}

void TriggerTracker::Deliver(const Event& event) {
    GameObject& triggerObject = event.pair.trigger->gameObject();
    GameObject& otherObject = event.pair.other->gameObject();
    Send(triggerObject, event.hook, otherObject);
    Send(otherObject, event.hook, triggerObject);
}

void TriggerTracker::Send(GameObject& target, Hook hook, GameObject& other) {
    if (!target.ActiveInHierarchy()) {
        return;
    }
    // Hooks may add components to the object; call the ones it has now.
    std::vector<Component*> receivers;
    for (const auto& c : target.Components()) {
        if (c->awoken) {
            receivers.push_back(c.get());
        }
    }
    for (Component* c : receivers) {
        switch (hook) {
        case Hook::Enter:
            c->OnTriggerEnter(other);
            break;
        case Hook::Stay:
            c->OnTriggerStay(other);
            break;
        case Hook::Exit:
            c->OnTriggerExit(other);
            break;
        }
    }
}

} // namespace s30
