// Console values of mission play: the HUD's six touch flags and the headshot counter.
#include <string>

#include "app/AppContext.h"
#include "app/console/Console.h"
#include "mission/GameUI.h"
#include "mission/LevelManager.h"

namespace s30 {

// Each value is registered as a reader function, not as a copy, so `static GameUI.doFire` prints 1
// or 0 as the flag stands when the command runs.
void RegisterMissionCommands(AppContext& c) {
    const struct {
        const char* name;
        const bool* flag;
    } flags[] = {
        {"GameUI.doFire", &GameUI::doFire},
        {"GameUI.doZoom", &GameUI::doZoom},
        {"GameUI.switchWeapon", &GameUI::switchWeapon},
        {"GameUI.doCrouch", &GameUI::doCrouch},
        {"GameUI.doJump", &GameUI::doJump},
        {"GameUI.doSprint", &GameUI::doSprint},
    };
    for (const auto& flag : flags) {
        // Takes the pointer out of the local table, which is gone once this function returns; the
        // flag it points to is static and stays valid.
        const bool* value = flag.flag;
        c.console.RegisterStatic(flag.name, [value] { return FormatBool(*value); });
    }
    c.console.RegisterStatic("LevelManager.headshotsCounter",
                             [] { return std::to_string(LevelManager::headshotsCounter); });
}

} // namespace s30
