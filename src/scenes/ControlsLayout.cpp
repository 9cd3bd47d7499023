/*
 * Builds the controls panel: a card with the table of key and pad slots on the left, and the pad
 * stick's sliders, Reset and Back on the right. BuildControlsPanel adds the menu component first,
 * since each button and slider is handed its address; ActionRows and PadRows then fill the card
 * and leave pointers to their widgets in the menu. No stored setting is read here: slot labels
 * start as "-", the value and status texts empty.
 */
#include "scenes/ControlsLayout.h"

#include <string>

#include "frontend/ControlsMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace s30::widgets {

namespace {

// Card coordinates from its top-left corner.
constexpr glm::vec2 kCardSize{1180.0f, 600.0f};
constexpr float kTableTop = 128.0f;
// Slots are 29 high, so a step of 32 leaves 3 between rows; row 5 lies at 128 + 5 * 32 = 288.
constexpr float kRowStep = 32.0f;
constexpr float kCaptionX = 40.0f;
constexpr float kSlotX[] = {350.0f, 540.0f, 730.0f};
constexpr glm::vec2 kSlotSize{180.0f, 29.0f};
constexpr float kPadX = 850.0f;
constexpr float kPadTop = 108.0f;
constexpr float kPadStep = 96.0f;
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.6f};

// Takes a slot's x and the slots' width of 180 with centred text, which keeps the heading over its
// column.
void Header(GameObject& card, const char* name, const char* text, float x) {
    TextNode(card, name, text, kTopLeft, {x, kTableTop - 34.0f}, {180.0f, 30.0f}, 20.0f,
             TextAnchor::MiddleCenter, kGold);
}

void ActionRows(GameObject& card, const Art& art, ControlsMenu& menu) {
    Header(card, "KeyHeader1", "KEY", kSlotX[0]);
    Header(card, "KeyHeader2", "KEY", kSlotX[1]);
    Header(card, "PadHeader", "PAD", kSlotX[2]);
    for (std::size_t a = 0; a < kControlActions.size(); ++a) {
        const float y = kTableTop + float(a) * kRowStep;
        const ControlAction& action = kControlActions[a];
        TextNode(card, std::string(action.name) + "Caption", std::string(action.caption), kTopLeft,
                 {kCaptionX + 100.0f, y}, {200.0f, 30.0f}, 20.0f, TextAnchor::MiddleLeft, kKhaki);
        // The bound is inclusive because kPadSlot is itself a slot; each slot needs an entry in
        // kSlotX, which has three.
        for (std::size_t s = 0; s <= ControlsMenu::kPadSlot; ++s) {
            Button& button = ButtonNode(card, ControlsMenu::SlotName(a, s), art, kSmallButton, "-", kTopLeft,
                                        {kSlotX[s], y}, kSlotSize, &menu, 18.0f);
            // The label is found by name, so ButtonNode must give each button a "Label" descendant
            // that has a Text.
            menu.slots[a][s] = {&button, button.gameObject().FindDescendant("Label")->GetComponent<Text>()};
        }
    }
}

void PadRows(GameObject& card, const Art& art, ControlsMenu& menu) {
    TextNode(card, "PadTitle", "PAD STICK", kTopLeft, {kPadX + 150.0f, kPadTop - 34.0f}, {300.0f, 30.0f},
             22.0f, TextAnchor::MiddleCenter, kGold);
    for (std::size_t i = 0; i < kPadSettingRows.size(); ++i) {
        const SettingRow& row = kPadSettingRows[i];
        const RecordKey& key = record::Key(row.key);
        // Three rows fit: a fourth would start at 108 + 3 * 96 = 396 and put its slider at 436,
        // over the buttons at 430.
        const float y = kPadTop + float(i) * kPadStep;
        const std::string name(SettingWidgetName(row));
        TextNode(card, name + "Caption", std::string(row.caption), kTopLeft, {kPadX + 100.0f, y},
                 {200.0f, 30.0f}, 22.0f, TextAnchor::MiddleLeft, kKhaki);
        SettingsPages::RowWidgets widgets;
        widgets.row = &row;
        widgets.valueText = &TextNode(card, SettingValueTextName(row), "", kTopLeft, {kPadX + 250.0f, y},
                                      {100.0f, 30.0f}, 22.0f, TextAnchor::MiddleRight);
        // The ends come from the key's own range, the one PlayerRecord keeps float settings
        // within, so the slider offers no value that would be altered on saving.
        widgets.slider = &SliderNode(card, name, art, kTopLeft, {kPadX + 150.0f, y + 40.0f}, {290.0f, 44.0f},
                                     key.floatMin, key.floatMax, &menu);
        menu.rows.push_back(widgets);
    }
}

} // namespace

ControlsMenu& BuildControlsPanel(GameObject& canvas, const Art& art) {
    GameObject& panel = PanelNode(canvas, "ControlsMenu", false);
    auto& menu = panel.AddComponent<ControlsMenu>();
    ScreenShade(panel, kShade);
    GameObject& card = Card(panel, "Card", art, kCentre, {0.0f, 0.0f}, kCardSize);
    TextNode(card, "Title", "CONTROLS", kTop, {0.0f, 44.0f}, {400.0f, 56.0f}, 38.0f, TextAnchor::MiddleCenter,
             kGold);
    ActionRows(card, art, menu);
    PadRows(card, art, menu);
    ButtonNode(card, "Reset", art, kMediumButton, "RESET", kTopLeft, {kPadX + 70.0f, 430.0f}, {170.0f, 60.0f},
               &menu, 24.0f);
    ButtonNode(card, "Back", art, kMediumButton, "BACK", kTopLeft, {kPadX + 250.0f, 430.0f}, {170.0f, 60.0f},
               &menu, 24.0f);
    menu.status = &TextNode(card, "Status", "", kTopLeft, {kCardSize.x / 2.0f, 555.0f}, {1100.0f, 40.0f},
                            20.0f, TextAnchor::MiddleCenter);
    return menu;
}

} // namespace s30::widgets
