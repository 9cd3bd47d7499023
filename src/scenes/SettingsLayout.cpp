/*
 * Lays out the settings card in two passes: first a tab, a gold bar and a page for each entry of
 * kSettingsPages, then the rows on those pages. Pages are found again through the tab list, so the
 * tabs must be built before the rows. A cursor hands out each page's row heights from the top
 * down, which lets fixed rows, table rows and the layout button share a page.
 */
#include "scenes/SettingsLayout.h"

#include <string>

#include "frontend/SettingsControls.h"
#include "frontend/SettingsPages.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace s30::widgets {

namespace {

// Card coordinates from its top-left corner: the tabs' column, then the page area right of it.
constexpr float kTabX = 118.0f;
constexpr float kTabTop = 50.0f;
constexpr float kTabStep = 58.0f;
constexpr glm::vec2 kTabSize{170.0f, 50.0f};
constexpr float kPageX = 210.0f;
constexpr float kRowTop = 130.0f;
// Row centres run 130, 208, 286, 364, 442; a sixth row would be centred at 520, the card's lower
// edge.
constexpr float kRowStep = 78.0f;
constexpr glm::vec2 kCaptionSize{220.0f, 50.0f};
constexpr glm::vec2 kPairButtonSize{150.0f, 64.0f};
constexpr glm::vec2 kSliderSize{280.0f, 64.0f};

struct Pair {
    Button* on = nullptr;
    Button* off = nullptr;
};

// Positions are centres, so half the width is added to start the text at kPageX: 210 + 110 = 320,
// a box from 210 to 430.
void Caption(GameObject& page, const std::string& name, std::string_view caption, float y) {
    TextNode(page, name + "Caption", std::string(caption), kTopLeft, {kPageX + kCaptionSize.x / 2.0f, y},
             kCaptionSize, 28.0f, TextAnchor::MiddleLeft, kKhaki);
}

// ON is centred at 510 and OFF at 680. Both marks start off, so the row shows no state until one
// is switched on.
Pair PairRow(GameObject& page, const Art& art, std::string_view caption, const std::string& name, float y,
             ClickReceiver* target) {
    Caption(page, name, caption, y);
    Pair pair;
    pair.on = &ButtonNode(page, name + "On", art, kMediumButton, "ON", kTopLeft, {kPageX + 300.0f, y},
                          kPairButtonSize, target, 26.0f);
    pair.off = &ButtonNode(page, name + "Off", art, kMediumButton, "OFF", kTopLeft, {kPageX + 470.0f, y},
                           kPairButtonSize, target, 26.0f);
    AddChosenMark(*pair.on, art);
    AddChosenMark(*pair.off, art);
    return pair;
}

Slider& SliderRow(GameObject& page, const Art& art, std::string_view caption, const std::string& name,
                  float y, float minValue, float maxValue, ClickReceiver* target) {
    Caption(page, name, caption, y);
    return SliderNode(page, name, art, kTopLeft, {kPageX + 370.0f, y}, kSliderSize, minValue, maxValue,
                      target);
}

Text& ValueText(GameObject& page, std::string name, float y) {
    return TextNode(page, std::move(name), "", kTopLeft, {kPageX + 580.0f, y}, {110.0f, 50.0f}, 28.0f,
                    TextAnchor::MiddleLeft);
}

// Tabs are appended in kSettingsPages order, and Page() later uses a SettingsPage value as the
// index, so that table must follow the enum's order and pages.tabs must be empty on entry.
void BuildTabs(GameObject& card, const Art& art, SettingsPages& pages, ClickReceiver* target) {
    for (std::size_t i = 0; i < kSettingsPages.size(); ++i) {
        const SettingsPageInfo& info = kSettingsPages[i];
        const float y = kTabTop + float(i) * kTabStep;
        SettingsPages::Tab tab;
        tab.button = &ButtonNode(card, std::string(info.name) + "Page", art, kSmallButton,
                                 std::string(info.title), kTopLeft, {kTabX, y}, kTabSize, target, 22.0f);
        tab.mark = &ImageNode(card, std::string(info.name) + "Mark", art, kWhiteSprite, kTopLeft, {24.0f, y},
                              {8.0f, 40.0f}, kGold);
        // The page covers the whole card, so rows inside it use the same coordinates as the tabs;
        // the title is centred right of them at (210 + 880) / 2 = 545.
        GameObject& page = Filled(card, std::string(info.name) + "Settings");
        TextNode(page, "Title", std::string(info.title), kTopLeft,
                 {(kPageX + kSettingsCardSize.x) / 2.0f, 50.0f}, {360.0f, 56.0f}, 36.0f,
                 TextAnchor::MiddleCenter, kGold);
        tab.page = &page;
        pages.tabs.push_back(tab);
    }
}

GameObject& Page(SettingsPages& pages, SettingsPage page) {
    return *pages.tabs[std::size_t(page)].page;
}

// The next free row's y on each page.
struct RowCursor {
    float next[kSettingsPages.size()];
    RowCursor() {
        for (float& y : next) {
            y = kRowTop;
        }
    }
    // Returns the current height and moves on one step, so call it once per row: the first call
    // for a page gives 130, the second 208.
    float Take(SettingsPage page) {
        const float y = next[std::size_t(page)];
        next[std::size_t(page)] += kRowStep;
        return y;
    }
};

} // namespace

void AddChosenMark(Button& button, const Art& art) {
    GameObject& owner = button.gameObject();
    const glm::vec2 size = owner.GetComponent<RectTransform>()->sizeDelta;
    GameObject& mark = ImageNode(owner, std::string(kChosenMark), art, kWhiteSprite, kBottom,
                                 {0.0f, -size.y * 0.14f}, {size.x * 0.55f, 5.0f}, kGold);
    mark.SetActive(false);
}

void BuildSettingsPages(GameObject& card, const Art& art, SettingsControls& controls, SettingsPages& pages,
                        ClickReceiver* target) {
    BuildTabs(card, art, pages, target);
    RowCursor rows;

    GameObject& audio = Page(pages, SettingsPage::Audio);
    const Pair music = PairRow(audio, art, "MUSIC", "Music", rows.Take(SettingsPage::Audio), target);
    const Pair sound = PairRow(audio, art, "SOUND", "Sound", rows.Take(SettingsPage::Audio), target);
    controls.musicOn = music.on;
    controls.musicOff = music.off;
    controls.soundOn = sound.on;
    controls.soundOff = sound.off;

    GameObject& look = Page(pages, SettingsPage::Look);
    // Kept in a variable because the slider and its value text share one row; a second Take would
    // put the text a row lower.
    const float touchY = rows.Take(SettingsPage::Look);
    controls.sliderImage = &SliderRow(look, art, "TOUCH LOOK", "Sensitivity", touchY,
                                      SettingsControls::kSliderMin, SettingsControls::kSliderMax, target);
    controls.sliderText = &ValueText(look, "sliderText", touchY);

    for (const SettingRow& row : kSettingRows) {
        GameObject& page = Page(pages, row.page);
        const float y = rows.Take(row.page);
        const std::string name(SettingWidgetName(row));
        const RecordKey& key = record::Key(row.key);
        SettingsPages::RowWidgets widgets;
        widgets.row = &row;
        // Float keys get a slider over the key's own range with a value text; every other type
        // gets a single toggle button.
        if (key.type == RecordType::Float) {
            widgets.slider = &SliderRow(page, art, row.caption, name, y, key.floatMin, key.floatMax, target);
            widgets.valueText = &ValueText(page, SettingValueTextName(row), y);
        } else {
            Caption(page, name, row.caption, y);
            widgets.toggle = &ButtonNode(page, name, art, kMediumButton, "OFF", kTopLeft,
                                         {kPageX + 300.0f, y}, kPairButtonSize, target, 26.0f);
            // ButtonNode makes the Label child only for a non-empty text, so this lookup relies on
            // the starting OFF.
            widgets.toggleLabel = widgets.toggle->gameObject().FindDescendant("Label")->GetComponent<Text>();
        }
        pages.rows.push_back(widgets);
    }
    GameObject& touch = Page(pages, SettingsPage::Touch);
    // Taken after the table's rows, so the button lands below them on the touch page.
    ButtonNode(touch, "EditLayout", art, kMediumButton, "EDIT LAYOUT", kTopLeft,
               {kPageX + 335.0f, rows.Take(SettingsPage::Touch)}, {300.0f, 64.0f}, target, 26.0f);
    pages.ShowPage(0);
}

} // namespace s30::widgets
