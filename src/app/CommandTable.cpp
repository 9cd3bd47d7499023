/*
 * Joins the areas of the game to the console: a single call passes one shared AppContext to each
 * area's registering function. The functions are declared here instead of through headers, so a
 * new area needs both a declaration and a call below, and a definition whose signature differs
 * shows up only when linking.
 */
#include "app/AppContext.h"

namespace s30 {

// One line per area; each registers its commands with the console.
void RegisterEngineCommands(AppContext& context);
void RegisterOsCommands(AppContext& context);
void RegisterWindowCommands(AppContext& context);
void RegisterUiCommands(AppContext& context);
void RegisterInputCommands(AppContext& context);
void RegisterAdsCommands(AppContext& context);
void RegisterAudioCommands(AppContext& context);
void RegisterTouchCommands(AppContext& context);
void RegisterFrontendCommands(AppContext& context);
void RegisterFpsCommands(AppContext& context);
void RegisterEffectsCommands(AppContext& context);
void RegisterMissionCommands(AppContext& context);
void RegisterPlayerCommands(AppContext& context);
void RegisterPromotionCommands(AppContext& context);
void RegisterBotCommands(AppContext& context);
void RegisterConsoleCommands(AppContext& context);

// Areas register in the order listed, all on the same context, so what one adds to it is there for
// those after it.
void RegisterAllCommands(AppContext& context) {
    RegisterEngineCommands(context);
    RegisterOsCommands(context);
    RegisterWindowCommands(context);
    RegisterUiCommands(context);
    RegisterInputCommands(context);
    RegisterAdsCommands(context);
    RegisterAudioCommands(context);
    RegisterTouchCommands(context);
    RegisterFrontendCommands(context);
    RegisterFpsCommands(context);
    RegisterEffectsCommands(context);
    RegisterMissionCommands(context);
    RegisterPlayerCommands(context);
    RegisterPromotionCommands(context);
    RegisterBotCommands(context);
    RegisterConsoleCommands(context);
}

} // namespace s30
