// Console commands over the joystick kit: hold one of its axes at a value, press or release one of
// its buttons. Kit names may hold spaces ("Toggle Camera"), so the name is every word but the last.
#include <cmath>
#include <string>

#include "app/AppContext.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/touch/VirtualInput.h"

namespace s30 {

namespace {

VirtualInput& Kit(AppContext& c) {
    VirtualInput* kit = c.engine.Get<VirtualInput>();
    if (!kit) {
        throw ConsoleError{"the joystick kit is not running"};
    }
    return *kit;
}

// The words before the last one, joined by single spaces.
std::string NameBeforeLast(const CommandArgs& a) {
    std::string name;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        name += (i ? " " : "") + a[i];
    }
    return name;
}

std::string Listing(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names) {
        list += (list.empty() ? "" : ", ") + n;
    }
    return list;
}

} // namespace

void RegisterTouchCommands(AppContext& c) {
    Console& con = c.console;
    con.Register("axis", "axis NAME V", [&c](const CommandArgs& a) {
        if (a.size() < 2) {
            throw ConsoleError{"usage: axis NAME V"};
        }
        VirtualInput& kit = Kit(c);
        const std::string name = NameBeforeLast(a);
        if (!kit.HasAxis(name)) {
            throw ConsoleError{"no kit axis '" + name + "' (axes: " + Listing(kit.AxisNames()) + ")"};
        }
        const float value = a.Float(a.size() - 1);
        if (!std::isfinite(value)) {
            throw ConsoleError{"the axis value must be a finite number"};
        }
        kit.SetAxisOverride(name, value);
    });
    con.Register("vbutton", "vbutton NAME down|up", [&c](const CommandArgs& a) {
        if (a.size() < 2) {
            throw ConsoleError{"usage: vbutton NAME down|up"};
        }
        VirtualInput& kit = Kit(c);
        const std::string name = NameBeforeLast(a);
        const std::string& state = a[a.size() - 1];
        if (state != "down" && state != "up") {
            throw ConsoleError{"the state must be down or up, not '" + state + "'"};
        }
        if (!kit.SetButton(name, state == "down")) {
            throw ConsoleError{"no kit button '" + name + "' (buttons: " + Listing(kit.ButtonNames()) + ")"};
        }
    });
}

} // namespace s30
