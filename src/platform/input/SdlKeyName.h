#pragma once
// The key name (KeyNames.h) of an SDL scancode, or empty for keys the game has no name for.
#include <SDL_scancode.h>
#include <string>
#include <string_view>

namespace s30 {

std::string_view SdlKeyName(SDL_Scancode scancode);

// What a key by name (a position on the keyboard) is called on the player's layout, as SDL names
// it ("W", "Left Shift"; "Z" for the key named "w" on a French keyboard). Without a keyboard layout
// (no video subsystem) SDL's name of the position. Empty for a name that is no key.
std::string KeyDisplayName(std::string_view keyName);

} // namespace s30
