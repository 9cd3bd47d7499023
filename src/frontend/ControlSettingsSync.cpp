/*
 * Copies the pad tuning and the bindings from the preference store to the input state, each frame
 * through PollEvents or directly through Apply. The pad values are written every time, the
 * bindings only when their text differs from the last one applied.
 */
#include "frontend/ControlSettingsSync.h"

#include <ostream>

#include "frontend/ControlBindings.h"
#include "platform/input/InputState.h"
#include "record/PlayerRecord.h"

namespace s30 {

ControlSettingsSync::ControlSettingsSync(const PreferenceStore& p, InputState& in, std::ostream& out)
    : EngineSubsystem(FrameSlot::Input), prefs(p), input(in), problems(out) {}

void ControlSettingsSync::PollEvents(double /*unscaledDelta*/) {
    Apply();
}

void ControlSettingsSync::Apply() {
    input.padTuning.lookDegreesPerSecond = PlayerRecord::FloatSetting(prefs, RecordKeyId::PadLookSpeed);
    input.padTuning.deadZone = PlayerRecord::FloatSetting(prefs, RecordKeyId::PadDeadZone);
    input.padTuning.lookCurve = PlayerRecord::FloatSetting(prefs, RecordKeyId::PadCurve);
    std::string stored = PlayerRecord::ControlBindings(prefs);
    // Holds no value before the first Apply, so even an empty stored text counts as a change then
    // and the default bindings reach the input state.
    if (appliedBindings == stored) {
        return;
    }
    const ParsedBindings parsed = ControlBindings::Parse(stored);
    for (const std::string& problem : parsed.problems) {
        problems << "strike30: record: ControlBindings: " << problem << "\n";
    }
    input.SetBindings(ControlBindings::InputTable(parsed.table));
    appliedBindings = std::move(stored);
}

} // namespace s30
