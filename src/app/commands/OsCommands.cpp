// Console commands over the operating-system services: URLs opened, and focus changes as the
// window reports them.
#include "app/AppContext.h"
#include "app/FocusPause.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/os/UrlOpener.h"

namespace s30 {

void RegisterOsCommands(AppContext& c) {
    c.console.Register("urls", "urls", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "urls");
        if (auto* opener = c.engine.Get<UrlOpener>()) {
            for (const auto& url : opener->opened()) {
                c.console.Print(url);
            }
        }
    });
    c.console.Register("focus", "focus lost|back", [&c](const CommandArgs& a) {
        a.Expect(1, 1, "focus lost|back");
        if (a[0] != "lost" && a[0] != "back") {
            throw ConsoleError{"usage: focus lost|back"};
        }
        // What the window does when it loses or regains focus (or the app goes to the background
        // and returns).
        if (c.focus) {
            c.focus->Set(a[0] == "lost");
        }
    });
}

} // namespace s30
