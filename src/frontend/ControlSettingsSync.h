#pragma once
// Keeps the input state on the record's control settings: the bindings (ControlBindings) and the
// pad's look speed, dead zone and curve. Checked at the start of every frame, so a change from the
// controls page, the console's `set` or `pref set` holds from the next frame on; the bindings' text
// is parsed again only when it changed, and what it could not use is reported once.
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class InputState;
class PreferenceStore;

class ControlSettingsSync : public EngineSubsystem {
public:
    ControlSettingsSync(const PreferenceStore& prefs, InputState& input, std::ostream& problems);

    void PollEvents(double unscaledDelta) override;
    // The same, at once (at start-up, and for tests).
    void Apply();

private:
    const PreferenceStore& prefs;
    InputState& input;
    std::ostream& problems;
    std::optional<std::string> appliedBindings;
};

} // namespace s30
