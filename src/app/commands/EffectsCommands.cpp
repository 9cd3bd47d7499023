// Console commands of the effect pools: what is alive now, for checking that shots are seen.
#include "app/AppContext.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/render/scene/Effects.h"

namespace s30 {

void RegisterEffectsCommands(AppContext& c) {
    c.console.Register("fx", "fx", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "fx");
        const Effects* effects = c.engine.Get<Effects>();
        const Effects::Counts live = effects ? effects->Live() : Effects::Counts{};
        c.console.Print(
            "decals=" + std::to_string(live.decals) + " particles=" + std::to_string(live.particles) +
            " tracers=" + std::to_string(live.tracers) + " flashes=" + std::to_string(live.flashes));
    });
}

} // namespace s30
