/*
 * Keeps the desktop window in a usable shape and carries its size and corner from one run to the
 * next through the player record. Restore and KeepShape both pass sizes through Allowed, so start
 * and resizing follow one rule.
 */
#include "app/WindowPlace.h"

#include <algorithm>

#include "record/PlayerRecord.h"

namespace s30 {

namespace {

bool Fullscreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Whether a window with its top-left corner at `corner` would show its title bar on a display.
bool OnADisplay(int x, int y) {
    // SDL answers with a negative number on failure; the loop is then skipped and the caller
    // centres the window.
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect bounds;
        // The corner must lie at least 64 pixels inside the right and bottom edges. On a 1920x1080
        // display at (0, 0), x may go up to 1855 and y up to 1015.
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && x >= bounds.x && y >= bounds.y &&
            x < bounds.x + bounds.w - 64 && y < bounds.y + bounds.h - 64) {
            return true;
        }
    }
    return false;
}

} // namespace

// 1000x800 becomes 1000x562, and 600x300 becomes 854x480. The inner max keeps clamp's upper bound
// from falling below its lower one, which would be undefined behaviour.
glm::ivec2 WindowPlace::Allowed(glm::ivec2 asked) {
    const int width = std::max(asked.x, kMinWidth);
    // 16:9 or wider: the height at most width * 9 / 16.
    const int height = std::clamp(asked.y, kMinHeight, std::max(kMinHeight, width * 9 / 16));
    return {width, height};
}

void WindowPlace::Restore(SDL_Window* window, const PreferenceStore& prefs, bool sizeGiven) {
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    const PlayerRecord::WindowPlace stored = PlayerRecord::Window(prefs);
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // A size from the command line is already the window's own, so it is kept, but it still goes
    // through Allowed.
    if (!sizeGiven) {
        size = {stored.width, stored.height};
    }
    const glm::ivec2 allowed = Allowed(size);
    SDL_SetWindowSize(window, allowed.x, allowed.y);
    if (stored.corner && OnADisplay(stored.corner->first, stored.corner->second)) {
        SDL_SetWindowPosition(window, stored.corner->first, stored.corner->second);
    } else {
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
}

void WindowPlace::KeepShape(SDL_Window* window, const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED ||
        Fullscreen(window)) {
        return;
    }
    const glm::ivec2 size{event.window.data1, event.window.data2};
    const glm::ivec2 allowed = Allowed(size);
    // Setting the size brings another size event. An allowed size passes through Allowed
    // unchanged, so that second event stops here and no loop arises.
    if (allowed != size) {
        SDL_SetWindowSize(window, allowed.x, allowed.y);
    }
}

void WindowPlace::Store(SDL_Window* window, PreferenceStore& prefs) {
    // A fullscreen window's size is not the one to come back to, so the earlier entry stays.
    if (Fullscreen(window)) {
        return;
    }
    PlayerRecord::WindowPlace place;
    SDL_GetWindowSize(window, &place.width, &place.height);
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    place.corner = std::make_pair(x, y);
    const PlayerRecord::WindowPlace before = PlayerRecord::Window(prefs);
    // An unmoved, unresized window leaves the record untouched.
    if (before.width != place.width || before.height != place.height || before.corner != place.corner) {
        PlayerRecord::SetWindow(prefs, place);
    }
}

} // namespace s30
