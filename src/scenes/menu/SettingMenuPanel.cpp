// The settings panel's layout: a card with the music and sound pairs and the sensitivity slider,
// under the balance bar.
#include "frontend/SettingMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/menu/MenuPanels.h"

namespace s30::menu {

namespace {

constexpr float kLabelX = 170.0f;
constexpr float kControlX = 470.0f;

struct Pair {
    Button* on = nullptr;
    Button* off = nullptr;
};

Pair OnOffRow(GameObject& card, const Art& art, std::string caption, std::string name, float y,
              ClickReceiver* target) {
    TextNode(card, name + "Caption", std::move(caption), kTopLeft, {kLabelX, y}, {260.0f, 50.0f}, 32.0f,
             TextAnchor::MiddleLeft, kKhaki);
    Pair pair;
    pair.on = &ButtonNode(card, name + "On", art, kMediumButton, "ON", kTopLeft, {kControlX, y},
                          {180.0f, 72.0f}, target, 30.0f);
    pair.off = &ButtonNode(card, name + "Off", art, kMediumButton, "OFF", kTopLeft, {kControlX + 200.0f, y},
                           {180.0f, 72.0f}, target, 30.0f);
    return pair;
}

Slider& SensitivitySlider(GameObject& card, const Art& art, float y, ClickReceiver* target) {
    TextNode(card, "SensitivityCaption", "SENSITIVITY", kTopLeft, {kLabelX, y}, {260.0f, 50.0f}, 32.0f,
             TextAnchor::MiddleLeft, kKhaki);
    // The slider's own rect is the touch target: taller than the bar drawn in it.
    GameObject& object = Node(card, "Sensitivity", kTopLeft, {kControlX + 100.0f, y}, {380.0f, 72.0f});
    GameObject& track =
        ImageNode(object, "Track", art, "Graphics/UI/Progress/Frame", kCentre, {0.0f, 0.0f}, {380.0f, 36.0f});
    RectTransform& fillRect = ProgressFill(track, art, 6.0f, 0.5f);
    GameObject& handle = object.AddChild("Handle");
    auto& handleRect = handle.AddComponent<RectTransform>();
    handleRect.anchorMin = {0.5f, 0.5f};
    handleRect.anchorMax = {0.5f, 0.5f};
    handleRect.sizeDelta = {56.0f, 56.0f};
    AddImage(handle, art, "Graphics/UI/Level/Button");

    Slider& slider = object.AddComponent<Slider>();
    slider.minValue = SettingMenu::kSliderMin;
    slider.maxValue = SettingMenu::kSliderMax;
    slider.fillRect = &fillRect;
    slider.handleRect = &handleRect;
    slider.target = target;
    return slider;
}

} // namespace

void BuildSettingMenuPanel(MenuPanels& panels, const Art& art) {
    GameObject& panel = *panels.settingMenu;
    SettingMenu& controller = *panels.settingMenuController;

    MakeBalanceBar(panel, art, controller, &controller, {});

    GameObject& card = Card(panel, "Settings", art, kTop, {0.0f, 355.0f}, {880.0f, 450.0f});
    Heading(card, "Heading", "SETTINGS", kTop, {0.0f, 60.0f}, 44.0f);
    const Pair music = OnOffRow(card, art, "MUSIC", "Music", 160.0f, &controller);
    const Pair sound = OnOffRow(card, art, "SOUND", "Sound", 260.0f, &controller);
    Slider& slider = SensitivitySlider(card, art, 360.0f, &controller);
    controller.sliderText = &TextNode(card, "sliderText", "50%", kTopLeft, {kControlX + 350.0f, 360.0f},
                                      {120.0f, 50.0f}, 32.0f, TextAnchor::MiddleLeft);

    controller.mainMenu = panels.mainMenu;
    controller.shop = panels.storeMenu;
    controller.sliderImage = &slider;
    controller.musicOn = music.on;
    controller.musicOff = music.off;
    controller.soundOn = sound.on;
    controller.soundOff = sound.off;
}

} // namespace s30::menu
