/*
 * Builds the pieces that menu screens have in common: a stretched background, a bar of balances
 * with optional buttons, and gold headings. A panel's builder passes its controller to the bar
 * twice, as the screen that receives the two balance texts and as the target of the clicks.
 * Nothing is remembered between calls; the nodes hang under the parent passed in, and the screen
 * holds only pointers to them.
 */
#include "scenes/menu/MenuWidgets.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "record/BalanceScreen.h"

namespace s30::menu {

namespace {

// Balance bar geometry: one row of touch targets 64 px tall along the top of the content area.
constexpr float kBarY = 44.0f;
constexpr glm::vec2 kChipSize{230.0f, 56.0f};
constexpr glm::vec2 kBarButtonSize{190.0f, 64.0f};

// The balance shows "0" until the screen writes to the text returned through the last parameter.
// Inside the chip the icon ends at 56 and the text starts at 63.
void BalanceChip(GameObject& panel, std::string name, std::string field, const Art& art, const char* icon,
                 float x, Text*& out) {
    GameObject& chip =
        ImageNode(panel, std::move(name), art, kPanelBackground, kTopLeft, {x, kBarY}, kChipSize);
    ImageNode(chip, "Icon", art, icon, {0.0f, 0.5f}, {32.0f, 0.0f}, {48.0f, 48.0f});
    out = &TextNode(chip, std::move(field), "0", {0.0f, 0.5f}, {138.0f, 0.0f}, {150.0f, 48.0f}, 30.0f,
                    TextAnchor::MiddleLeft);
}

} // namespace

GameObject& Background(GameObject& canvas, const Art& art) {
    GameObject& background = canvas.AddChild("Background");
    auto& rect = background.AddComponent<RectTransform>();
    rect.Stretch();
    rect.fullScreen = true;
    AddImage(background, art, kMenuBackground);
    return background;
}

void MakeBalanceBar(GameObject& panel, const Art& art, BalanceScreen& screen, ClickReceiver* target,
                    const BalanceBarButtons& buttons) {
    if (buttons.cross) {
        ButtonNode(panel, "Cross", art, kSmallButton, buttons.crossLabel, kTopLeft, {110.0f, kBarY},
                   {170.0f, 64.0f}, target, 26.0f);
    }
    // The chips cover 230 to 460 and 480 to 710, between Cross, which ends at 195, and the plus
    // button, which starts at 718. Positions are fixed, so leaving a button out does not move the
    // others.
    BalanceChip(panel, "GoldChip", "gold", art, kGoldIcon, 345.0f, screen.gold);
    BalanceChip(panel, "CashChip", "cash", art, kCashIcon, 595.0f, screen.cash);
    if (buttons.getReward) {
        // The caption is empty because an icon and a label, placed separately, share the button.
        Button& reward = ButtonNode(panel, "GetReward", art, kMediumButton, "", kTopRight, {-125.0f, kBarY},
                                    kBarButtonSize, target);
        ImageNode(reward.gameObject(), "Icon", art, kCashIcon, {0.0f, 0.5f}, {34.0f, 0.0f}, {40.0f, 40.0f});
        TextNode(reward.gameObject(), "Label", "FREE 500", {0.0f, 0.5f}, {122.0f, 0.0f}, {120.0f, 56.0f},
                 22.0f);
    }
    if (buttons.get) {
        // "+" at the end of the balances: the usual way into a game's store.
        ButtonNode(panel, "Get", art, kLargeButton, "+", kTopLeft, {750.0f, kBarY}, {64.0f, 56.0f}, target,
                   40.0f);
    }
}

Text& Heading(GameObject& parent, std::string name, std::string text, glm::vec2 anchor, glm::vec2 position,
              float fontSize) {
    // The box is 900 wide whatever the parent, so a card narrower than that does not limit its
    // title. The height follows the font: size 48 gives 64.
    return TextNode(parent, std::move(name), std::move(text), anchor, position, {900.0f, fontSize + 16.0f},
                    fontSize, TextAnchor::MiddleCenter, kGold);
}

} // namespace s30::menu
