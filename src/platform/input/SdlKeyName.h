#pragma once
// The key name (KeyNames.h) of an SDL scancode, or empty for keys the game has no name for.
#include <SDL_scancode.h>
#include <string_view>

namespace s30 {

std::string_view SdlKeyName(SDL_Scancode scancode);

} // namespace s30
