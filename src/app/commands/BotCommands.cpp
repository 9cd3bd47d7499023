// Console command of the autoplay bot: `bot on|off`.
//
// The bot is made here and lives as long as the console, that is for the whole run, so once on it
// plays every mission the run loads until it is switched off.
#include <memory>

#include "app/AppContext.h"
#include "app/bot/Bot.h"
#include "app/console/Console.h"

namespace s30 {

void RegisterBotCommands(AppContext& c) {
    auto bot = std::make_shared<Bot>(c.engine);
    c.console.Register("bot", "bot on|off", [bot](const CommandArgs& a) {
        a.Expect(1, 1, "bot on|off");
        if (a[0] != "on" && a[0] != "off") {
            throw ConsoleError{"usage: bot on|off"};
        }
        bot->SetEnabled(a[0] == "on");
    });
}

} // namespace s30
