// Console commands over the input state: keyboard keys by name.
#include "app/AppContext.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyNames.h"

namespace s30 {

void RegisterInputCommands(AppContext& c) {
    c.console.Register("key", "key NAME down|up", [&c](const CommandArgs& a) {
        // Key names may hold a space ("left shift"): the last word is the direction.
        if (a.size() < 2) {
            throw ConsoleError{"usage: key NAME down|up"};
        }
        const std::string& direction = a[a.size() - 1];
        std::string name = a[0];
        for (std::size_t i = 1; i + 1 < a.size(); ++i) {
            name += " " + a[i];
        }
        if (direction != "down" && direction != "up") {
            throw ConsoleError{"usage: key NAME down|up"};
        }
        if (!IsKeyName(name)) {
            throw ConsoleError{"unknown key '" + name + "'"};
        }
        InputState* input = c.engine.Get<InputState>();
        if (!input) {
            throw ConsoleError{"this run has no input state"};
        }
        input->SetKey(name, direction == "down");
    });
}

} // namespace s30
