// Console command of the autoplay bot: `bot on|off`.
//
// The bot belongs to the run (RunServices) and the console borrows it, so once on it plays every
// mission the run loads until it is switched off.
#include "app/AppContext.h"
#include "app/bot/Bot.h"
#include "app/console/Console.h"

namespace s30 {

void RegisterBotCommands(AppContext& c) {
    c.console.Register("bot", "bot on|off", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "bot on|off");
        if (a[0] != "on" && a[0] != "off") {
            throw ConsoleError{"usage: bot on|off"};
        }
        if (!c.bot) {
            throw ConsoleError{"this run has no bot"};
        }
        c.bot->SetEnabled(a[0] == "on");
    });
}

} // namespace s30
