#include "app/FullscreenKeys.h"

#include "platform/input/InputState.h"
#include "platform/render/Window.h"
#include "record/PlayerRecord.h"

namespace s30 {

bool FullscreenKeys::FlipPressed(const InputState& input) {
    const bool alt = input.GetKey("left alt") || input.GetKey("right alt");
    return input.GetKeyDown("f11") || (alt && input.GetKeyDown("return"));
}

void FullscreenKeys::PollEvents(double /*unscaledDelta*/) {
    if (FlipPressed(input)) {
        PlayerRecord::SetFullscreen(prefs, !window.Fullscreen());
    }
    const int setting = PlayerRecord::Fullscreen(prefs) ? 1 : 0;
    // At the first frame only an "On" is followed: a window that --fullscreen opened stays so.
    if (setting != followed && (followed != -1 || setting == 1)) {
        window.SetFullscreen(setting == 1);
    }
    followed = setting;
}

} // namespace s30
