/*
 * Translates between keyboard positions, the game's key names and the labels a player sees.
 * SdlKeyName goes from scancode to name, by table for the contiguous runs and by switch for the
 * rest. KeyDisplayName works that mapping backwards by trying the scancodes in turn, so a key
 * added to SdlKeyName can be displayed without a second table.
 */
#include "platform/input/SdlKeyName.h"

#include <SDL_keyboard.h>

#include "platform/input/KeyNames.h"

namespace s30 {

std::string_view SdlKeyName(SDL_Scancode s) {
    // Letters, digits and function keys are contiguous in both SDL's codes and our name table.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        // The letters start at index 0 of the table, so D gives index 3.
        return kKeyNames[std::size_t(s - SDL_SCANCODE_A)];
    }
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) {
        // The keys 1 to 9 take entries 27 to 35, so 5 gives 31. SDL places 0 after 9, outside this
        // order, so it is answered separately below.
        return kKeyNames[27 + std::size_t(s - SDL_SCANCODE_1)];
    }
    if (s == SDL_SCANCODE_0) {
        return "0";
    }
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) {
        // F1 to F12 take entries 36 to 47, so F5 gives 40. Reordering the name table would break
        // these offsets.
        return kKeyNames[36 + std::size_t(s - SDL_SCANCODE_F1)];
    }
    switch (s) {
    case SDL_SCANCODE_ESCAPE:
        return "escape";
    // Both Enter keys share one name, so a binding cannot tell them apart.
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return "return";
    case SDL_SCANCODE_TAB:
        return "tab";
    case SDL_SCANCODE_BACKSPACE:
        return "backspace";
    case SDL_SCANCODE_SPACE:
        return "space";
    case SDL_SCANCODE_GRAVE:
        return "backquote";
    case SDL_SCANCODE_MINUS:
        return "minus";
    case SDL_SCANCODE_EQUALS:
        return "equals";
    case SDL_SCANCODE_LEFTBRACKET:
        return "left bracket";
    case SDL_SCANCODE_RIGHTBRACKET:
        return "right bracket";
    case SDL_SCANCODE_BACKSLASH:
        return "backslash";
    case SDL_SCANCODE_SEMICOLON:
        return "semicolon";
    case SDL_SCANCODE_APOSTROPHE:
        return "quote";
    case SDL_SCANCODE_COMMA:
        return "comma";
    case SDL_SCANCODE_PERIOD:
        return "period";
    case SDL_SCANCODE_SLASH:
        return "slash";
    case SDL_SCANCODE_UP:
        return "up";
    case SDL_SCANCODE_DOWN:
        return "down";
    case SDL_SCANCODE_LEFT:
        return "left";
    case SDL_SCANCODE_RIGHT:
        return "right";
    case SDL_SCANCODE_LSHIFT:
        return "left shift";
    case SDL_SCANCODE_RSHIFT:
        return "right shift";
    case SDL_SCANCODE_LCTRL:
        return "left ctrl";
    case SDL_SCANCODE_RCTRL:
        return "right ctrl";
    case SDL_SCANCODE_LALT:
        return "left alt";
    case SDL_SCANCODE_RALT:
        return "right alt";
    case SDL_SCANCODE_INSERT:
        return "insert";
    case SDL_SCANCODE_DELETE:
        return "delete";
    case SDL_SCANCODE_HOME:
        return "home";
    case SDL_SCANCODE_END:
        return "end";
    default:
        return {};
    }
}

// Where two scancodes share a name the lower one decides: "return" is labelled after the main
// Return key, not the keypad's.
std::string KeyDisplayName(std::string_view keyName) {
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        const auto scancode = static_cast<SDL_Scancode>(code);
        // An empty name would otherwise match the first scancode that has no name, so it is
        // refused throughout and the result is empty.
        if (SdlKeyName(scancode) != keyName || keyName.empty()) {
            continue;
        }
        // Going through the keycode applies the current layout; an empty label falls through to
        // the layout-free name of the position.
        const char* onLayout = SDL_GetKeyName(SDL_GetKeyFromScancode(scancode));
        if (onLayout && onLayout[0] != '\0') {
            return onLayout;
        }
        const char* position = SDL_GetScancodeName(scancode);
        return position ? position : std::string(keyName);
    }
    return {};
}

} // namespace s30
