#pragma once
// The building blocks the mission scene's HUD and panels are laid out with. Positions are canvas
// reference pixels in RectTransform's top-left, y-down convention: an anchor is a fraction of the
// parent rect and the position moves the widget's centre away from it.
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
class Text;

namespace mission_ui {

inline constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kTop{0.5f, 0.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 0.0f};
inline constexpr glm::vec2 kLeft{0.0f, 0.5f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 1.0f};

inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.35f, 1.0f};
inline constexpr glm::vec4 kKhaki{0.86f, 0.82f, 0.62f, 1.0f};
inline constexpr glm::vec4 kShade{0.04f, 0.05f, 0.06f, 0.62f};
inline constexpr glm::vec4 kChip{0.05f, 0.07f, 0.08f, 0.55f};

inline constexpr const char* kWhiteSprite = "Graphics/UI/White";
inline constexpr const char* kPanelBackground = "Graphics/UI/Panel/Background";
inline constexpr const char* kPanelFrame = "Graphics/UI/Panel/Frame";
inline constexpr const char* kSmallButton = "Graphics/UI/Buttons/SmallNormal";
inline constexpr const char* kMediumButton = "Graphics/UI/Buttons/MediumNormal";
inline constexpr const char* kLargeButton = "Graphics/UI/Buttons/LargeNormal";

// Where the art comes from; a null registry lays everything out without sprites.
struct Art {
    AssetRegistry* assets = nullptr;
};

GameObject& Node(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
GameObject& Filled(GameObject& parent, std::string name);
Image& AddImage(GameObject& object, const Art& art, std::string_view sprite, glm::vec4 colour = kWhite);
GameObject& ImageNode(GameObject& parent, std::string name, const Art& art, std::string_view sprite,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour = kWhite);
Text& TextNode(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
               glm::vec2 size, float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter,
               glm::vec4 colour = kWhite);
// A button with a face sprite and, when `label` is not empty, a centred label child "Label".
Button& ButtonNode(GameObject& parent, std::string name, const Art& art, std::string_view sprite,
                   std::string label, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                   ClickReceiver* target, float fontSize = 28.0f);
// A panel over the canvas content area, laid out on or off.
GameObject& PanelNode(GameObject& canvas, std::string name, bool active);
// A shade over the whole screen that keeps taps from reaching what lies underneath.
GameObject& ScreenShade(GameObject& panel, glm::vec4 colour = kShade);
// A framed card: the gunmetal background with the khaki frame over it.
GameObject& Card(GameObject& parent, std::string name, const Art& art, glm::vec2 position, glm::vec2 size);

} // namespace mission_ui
} // namespace s30
