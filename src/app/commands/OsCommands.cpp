// Console commands over the operating-system services: URLs opened.
#include "app/AppContext.h"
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
}

} // namespace s30
