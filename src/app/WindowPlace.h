#pragma once
// The desktop window's size and place. Every panel is laid out on a canvas 720 reference pixels
// tall and as wide as the window's aspect, and needs 1280 of them across: so the window is kept
// at least 16:9 (a narrower one is made shorter) and at least kMinWidth x kMinHeight, where the
// text stays readable. The size and position the player left it at are stored in the record when
// the run ends (not while fullscreen) and restored at the next start, unless the command line asks
// for a size; a stored position off every display is not used.
#include <SDL.h>

#include <glm/glm.hpp>

namespace s30 {

class PreferenceStore;

class WindowPlace {
public:
    static constexpr int kMinWidth = 854;
    static constexpr int kMinHeight = 480;

    // The size the window may have for an asked one: at least the minimum, no narrower than 16:9.
    static glm::ivec2 Allowed(glm::ivec2 asked);

    // At the start: the minimum, the stored size (unless `sizeGiven`) and the stored position.
    static void Restore(SDL_Window* window, const PreferenceStore& prefs, bool sizeGiven);
    // On every window event: a window resized narrower than allowed is brought back to shape.
    static void KeepShape(SDL_Window* window, const SDL_Event& event);
    // At the end: the window's size and position, unless it is fullscreen.
    static void Store(SDL_Window* window, PreferenceStore& prefs);
};

} // namespace s30
