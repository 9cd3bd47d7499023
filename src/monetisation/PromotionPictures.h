#pragma once
// What the two promotion controllers share: the sprites of the promoted games and the rule that maps
// a picture to its game.
//
// A picture is recognised by its sprite's name, never by the widget that shows it, so a tap opens the
// store page (StorePages) of the game whose picture is on screen at that moment.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace s30 {

class Engine;
class GameObject;
struct ImageData;

namespace promotion {

inline constexpr int kPictures = 4;

// The sprite at `prefix` + `number`, or nullptr when the run has no assets or the sprite is missing.
const ImageData* LoadPicture(const Engine& engine, std::string_view prefix, int number);
// Puts a loaded picture on the object's image; an object without one, or a failed load, is left as
// it was, so the picture on screen and the game a tap opens never disagree.
void ShowPicture(GameObject* object, const ImageData* picture);
// The sprite name of the object's image, empty without an image or a sprite.
std::string PictureName(const GameObject& object);

// The counter after one step of a rotation: `wrapAt` goes back to `restart`, then 1 is added.
// A counter that would leave the four pictures (set out of range from outside) restarts too.
int NextPicture(int counter, int wrapAt, int restart);

// 0-based entry of the lists for "Icon1" to "Icon4" (and, when `withCards`, "Ad1" to "Ad4").
std::optional<int> EntryOf(std::string_view spriteName, bool withCards);

} // namespace promotion
} // namespace s30
