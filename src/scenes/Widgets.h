#pragma once
// The widget-building helpers every scene builder lays its screens out with: rect nodes, images of
// the generated art, texts, buttons with a label, panels, screen shades and framed cards. Positions
// are canvas reference pixels in RectTransform's top-left, y-down convention: an anchor is a
// fraction of the parent rect and the position moves the widget's centre away from it. What only
// one scene uses (its shades, its balance bar) stays with that scene's builders.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/ui/TextAnchor.h"

namespace s30 {

class AssetRegistry;
class Button;
class ClickReceiver;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
struct SoundData;

namespace widgets {

// Anchors.
inline constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kTop{0.5f, 0.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 0.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 1.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 1.0f};

// Colours of the game's screens: warm khaki and gold on gunmetal.
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.35f, 1.0f};
inline constexpr glm::vec4 kKhaki{0.86f, 0.82f, 0.62f, 1.0f};

// Sprite paths of the generated art.
inline constexpr const char* kSmallButton = "Graphics/UI/Buttons/SmallNormal";
inline constexpr const char* kMediumButton = "Graphics/UI/Buttons/MediumNormal";
inline constexpr const char* kLargeButton = "Graphics/UI/Buttons/LargeNormal";
inline constexpr const char* kPanelBackground = "Graphics/UI/Panel/Background";
inline constexpr const char* kPanelFrame = "Graphics/UI/Panel/Frame";
inline constexpr const char* kWhiteSprite = "Graphics/UI/White";
inline constexpr const char* kGoldIcon = "Graphics/UI/Balance/Gold";
inline constexpr const char* kCashIcon = "Graphics/UI/Balance/Cash";

// Where the art comes from; a null registry lays everything out without sprites or sounds.
struct Art {
    AssetRegistry* assets = nullptr;

    // The clip at `path`, or none without a registry.
    const SoundData* Sound(std::string_view path) const;
};

// A child with a rect placed at `anchor` + `position`, `size` big.
GameObject& Node(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
// A child stretched over its parent's rect.
GameObject& Filled(GameObject& parent, std::string name);

Image& AddImage(GameObject& object, const Art& art, std::string_view sprite, glm::vec4 colour = kWhite);
Text& AddText(GameObject& object, std::string text, float fontSize,
              TextAnchor alignment = TextAnchor::MiddleCenter, glm::vec4 colour = kWhite);

GameObject& ImageNode(GameObject& parent, std::string name, const Art& art, std::string_view sprite,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour = kWhite);
Text& TextNode(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size, float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter,
               glm::vec4 colour = kWhite);

// A button with a face sprite and, when `label` is not empty, a centred label child "Label".
Button& ButtonNode(GameObject& parent, std::string name, const Art& art, std::string_view sprite,
                   std::string label, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   ClickReceiver* target, float fontSize = 28.0f);

// A full-size panel under the canvas content area, laid out on or off.
GameObject& PanelNode(GameObject& canvas, std::string name, bool active);
// A shade over the whole screen that also keeps taps from reaching panels underneath.
GameObject& ScreenShade(GameObject& panel, glm::vec4 colour);
// A framed card: the gunmetal background with the khaki frame over it; taps on it stay on it.
GameObject& Card(GameObject& parent, std::string name, const Art& art, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size);

// The fill of a progress frame, "FillArea/Fill": it grows from the left inside an area `margin`
// pixels in from each edge, so its width never goes below zero; `fraction` of it is filled.
RectTransform& ProgressFill(GameObject& frame, const Art& art, float margin, float fraction);

// A slider named `name` from `minValue` to `maxValue`: a progress track with a round handle. Its
// own rect, `size`, is the touch target, taller than the bar drawn in it.
Slider& SliderNode(GameObject& parent, std::string name, const Art& art, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, float minValue, float maxValue, ClickReceiver* target);

} // namespace widgets
} // namespace s30
