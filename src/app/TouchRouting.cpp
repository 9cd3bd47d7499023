/*
 * Turns the input state's finger map into Down, Move and Up calls by comparing it with `known`,
 * the position last reported for each finger. Lifted fingers go first, then those still listed,
 * and only then are the kit's values copied out.
 */
#include "app/TouchRouting.h"

#include <string>

#include "platform/input/InputState.h"
#include "platform/touch/VirtualInput.h"

namespace s30 {

void TouchRouting::PollEvents(double /*unscaledDelta*/) {
    const auto& fingers = input.touches();
    for (auto it = known.begin(); it != known.end();) {
        auto f = fingers.find(it->first);
        if (f == fingers.end()) {
            // The finger has left the input map, so its last reported position stands in for the
            // place it was lifted.
            touch.Touch(it->first, TouchPhase::Up, it->second.x, it->second.y);
            it = known.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [id, finger] : fingers) {
        auto k = known.find(id);
        // Down uses the landing point, so a finger that lands at (10, 10) and reaches (14, 10)
        // within one frame sends Down, then Move.
        if (k == known.end() || finger.began) {
            touch.Touch(id, TouchPhase::Down, finger.downPosition.x, finger.downPosition.y);
            known[id] = finger.downPosition;
            k = known.find(id);
        }
        if (finger.position != k->second) {
            touch.Touch(id, TouchPhase::Move, finger.position.x, finger.position.y);
            k->second = finger.position;
        }
        // Forgotten at once, or the first loop would send a second Up when the finger leaves the
        // map.
        if (finger.ended) {
            touch.Touch(id, TouchPhase::Up, finger.position.x, finger.position.y);
            known.erase(k);
        }
    }
    // Has to follow the touches above and come before the values are read below.
    touch.BeginFrame();
    // The named axes ("Horizontal", "Vertical") read the kit through the input state's virtual
    // axes, so controllers that read them work on a phone.
    for (const std::string& name : touch.AxisNames()) {
        input.SetVirtualAxis(name, touch.GetAxis(name));
    }
    for (const std::string& name : touch.ButtonNames()) {
        input.SetVirtualButton(name, touch.GetButton(name));
    }
}

} // namespace s30
