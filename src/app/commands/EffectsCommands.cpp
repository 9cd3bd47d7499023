// Console commands of what is drawn: the effect pools' live entries, for checking that shots are
// seen, and the graphics settings in force.
#include "app/AppContext.h"
#include "app/console/Console.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/render/scene/Effects.h"
#include "record/GraphicsSettings.h"

namespace s30 {

// Prints two one-line reports on drawing: the live entry counts of the effect pools, and the
// graphics settings together with the particle share the effects report at that moment. The
// settings are read from the preference store on every call, so a change made there shows in the
// next report. Engine systems are looked up on each call too, and a run without them gets fallback
// values instead of an error.
void RegisterEffectsCommands(AppContext& c) {
    c.console.Register("fx", "fx", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "fx");
        const Effects* effects = c.engine.Get<Effects>();
        const Effects::Counts live = effects ? effects->Live() : Effects::Counts{};
        c.console.Print(
            "decals=" + std::to_string(live.decals) + " particles=" + std::to_string(live.particles) +
            " tracers=" + std::to_string(live.tracers) + " flashes=" + std::to_string(live.flashes));
    });
    c.console.Register("graphics", "graphics", [&c](const CommandArgs& a) {
        a.Expect(0, 0, "graphics");
        const InputState* input = c.engine.Get<InputState>();
        // A run without input state is read as not being a phone.
        const GraphicsSettings graphics = GraphicsSettings::Read(c.prefs, input && input->isPhone());
        const Effects* effects = c.engine.Get<Effects>();
        c.console.Print("render_scale=" + FormatFloat(graphics.renderScale) +
                        " frame_cap=" + std::to_string(graphics.frameCap) +
                        " particle_share=" + FormatFloat(effects ? effects->particleShareNow() : 1.0f));
    });
}

} // namespace s30
