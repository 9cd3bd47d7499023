#pragma once
// The building blocks the splash and menu scenes are laid out with: rect nodes, images with the
// generated art, labels and buttons, and the balance bar the six balance screens share. Positions
// are canvas reference pixels in the top-left, y-down convention of RectTransform; an anchor is a
// fraction of the parent rect and the position moves the widget's centre away from it.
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

namespace menu {

// Anchors.
inline constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
inline constexpr glm::vec2 kTop{0.5f, 0.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 0.0f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 1.0f};
inline constexpr glm::vec2 kBottomRight{1.0f, 1.0f};

// Colours of the menus: warm khaki and gold on gunmetal.
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.35f, 1.0f};
inline constexpr glm::vec4 kKhaki{0.86f, 0.82f, 0.62f, 1.0f};
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kShade{0.05f, 0.07f, 0.08f, 0.72f};

// Sprite paths of the generated art.
inline constexpr const char* kSmallButton = "Graphics/UI/Buttons/SmallNormal";
inline constexpr const char* kMediumButton = "Graphics/UI/Buttons/MediumNormal";
inline constexpr const char* kLargeButton = "Graphics/UI/Buttons/LargeNormal";
inline constexpr const char* kPanelBackground = "Graphics/UI/Panel/Background";
inline constexpr const char* kPanelFrame = "Graphics/UI/Panel/Frame";
inline constexpr const char* kWhiteSprite = "Graphics/UI/White";
inline constexpr const char* kGoldIcon = "Graphics/UI/Balance/Gold";
inline constexpr const char* kCashIcon = "Graphics/UI/Balance/Cash";
inline constexpr const char* kMenuBackground = "Graphics/UI/Menu/Background";

// Where the art comes from; a null registry lays everything out without sprites.
struct Art {
    AssetRegistry* assets = nullptr;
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
// A framed card: the gunmetal background with the khaki frame over it.
GameObject& Card(GameObject& parent, std::string name, const Art& art, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size);

// The widgets of a balance bar along the top of a screen.
struct BalanceBar {
    Text* gold = nullptr;
    Text* cash = nullptr;
};
struct BalanceBarButtons {
    bool cross = true; // "Cross" at the left
    std::string crossLabel = "BACK";
    bool getReward = true; // "GetReward": the rewarded video for 500 Cash
    bool get = true;       // "Get": the store
};
BalanceBar MakeBalanceBar(GameObject& panel, const Art& art, ClickReceiver* target,
                          const BalanceBarButtons& buttons);

// A screen heading in gold capitals.
Text& Heading(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
              float fontSize = 40.0f);

} // namespace menu
} // namespace s30
