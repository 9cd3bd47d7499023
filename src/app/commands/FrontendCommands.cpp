// Console statics of the front end: the current mission terms published by mission selection, and
// the flag with which a won mission's "Next" asks the menu to open on mission selection.
#include "app/AppContext.h"
#include "app/console/Console.h"
#include "frontend/LevelSelection.h"
#include "frontend/MenuReturn.h"

namespace s30 {

void RegisterFrontendCommands(AppContext& c) {
    struct Term {
        const char* name;
        const int* value;
    };
    const Term terms[] = {
        {"LevelSelection.missionGoldReward", &LevelSelection::missionGoldReward},
        {"LevelSelection.missionCashReward", &LevelSelection::missionCashReward},
        {"LevelSelection.missionStar1Condition", &LevelSelection::missionStar1Condition},
        {"LevelSelection.missionStar2Condition", &LevelSelection::missionStar2Condition},
        {"LevelSelection.missionStar3Condition", &LevelSelection::missionStar3Condition},
    };
    for (const Term& term : terms) {
        const int* value = term.value;
        c.console.RegisterStatic(term.name, [value] { return std::to_string(*value); });
    }
    c.console.RegisterStatic("SuccessMenu.showLevelSelection",
                             [] { return FormatBool(MenuReturn::showLevelSelection); });
}

} // namespace s30
