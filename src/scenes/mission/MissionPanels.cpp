// The panels that stop or end play, each a framed card over a shade, laid out switched off: the pause
// panel with the settings controls, the results screen with its three conditions, stars and
// reward count, the failure panel, and the rating panel with two promoted games.
#include <string>

#include "mission/FailMenu.h"
#include "mission/GameUI.h"
#include "mission/LevelManager.h"
#include "mission/MissionSettings.h"
#include "mission/PauseMenu.h"
#include "mission/RateMenu.h"
#include "mission/SuccessMenu.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/ControlsLayout.h"
#include "scenes/GameConfig.h"
#include "scenes/SettingsLayout.h"
#include "scenes/TouchLayoutEditorPanel.h"
#include "scenes/mission/MissionParts.h"

namespace s30::mission_ui {

namespace {

// Serves two uses: the three unearned stars and the status slot of a result row whose condition is
// not met. Changing the path changes both.
constexpr const char* kEmptyStar = "Graphics/UI/Stars/Empty";
// Where an unearned star sits; an earned one moves up to SuccessMenu::kEarnedStarY and grows.
constexpr float kStarY = -118.0f;

// Gives the panel its own source with the clip already set, but does not start it. The callers
// here ignore the returned reference.
AudioSource& PanelSound(GameObject& panel, const Art& art, const char* clip) {
    auto& source = panel.AddComponent<AudioSource>();
    source.clip = art.Sound(clip);
    return source;
}

// Offsets count from the card's centre and y grows downwards, so a title near the top needs a
// negative y. On the 560-high pause card the top edge is at -280, and -226 puts the title's centre
// 54 below it.
Text& Title(GameObject& card, const std::string& text, float y) {
    return TextNode(card, "Title", text, kCentre, {0.0f, y}, {640.0f, 60.0f}, 44.0f, TextAnchor::MiddleCenter,
                    kGold);
}

// Builds one ON/OFF line and hands both buttons back through the pointer references, so the caller
// can pass the menu's own fields and have them filled directly. The label doubles as the stem of
// the text node's name: "MUSIC" gives "MUSICLabel".
void SettingsRow(GameObject& card, const Art& art, PauseMenu& menu, const char* label, float y,
                 const char* onName, const char* offName, Button*& onButton, Button*& offButton) {
    TextNode(card, std::string(label) + "Label", label, kCentre, {-170.0f, y}, {200.0f, 50.0f}, 28.0f,
             TextAnchor::MiddleLeft, kKhaki);
    // Centred at 40 and 190 and 140 wide, the buttons cover -30 to 110 and 120 to 260. That leaves
    // a gap of 10, so widening them by more than that makes them overlap.
    onButton = &ButtonNode(card, onName, art, kSmallButton, "ON", kCentre, {40.0f, y}, {140.0f, 56.0f}, &menu,
                           26.0f);
    offButton = &ButtonNode(card, offName, art, kSmallButton, "OFF", kCentre, {190.0f, y}, {140.0f, 56.0f},
                            &menu, 26.0f);
    // Both buttons carry a mark because either can be the current choice; which of them shows it
    // is not decided here.
    AddChosenMark(*onButton, art);
    AddChosenMark(*offButton, art);
}

// Needs the HUD built first, since it takes the main panel and minimap from the parts as they
// stand at this moment. It must also run before BuildSettingsOverlay, which looks up the PauseMenu
// on the panel stored here.
void BuildPause(MissionParts& parts) {
    const Art& art = parts.art;
    GameObject& panel = PanelNode(*parts.canvas, "PauseMenu", false);
    parts.pausePanel = &panel;
    auto& menu = panel.AddComponent<PauseMenu>();
    menu.mainPanel = parts.mainPanel;
    menu.miniMap = parts.miniMap;
    ScreenShade(panel, kShade);
    GameObject& card = Card(panel, "Card", art, kCentre, {0.0f, 0.0f}, {760.0f, 560.0f});
    Title(card, "PAUSED", -226.0f);

    TextNode(card, "SensitivityLabel", "SENSITIVITY", kCentre, {-170.0f, -138.0f}, {200.0f, 50.0f}, 28.0f,
             TextAnchor::MiddleLeft, kKhaki);
    GameObject& sliderObject = ImageNode(card, "Sensitivity", art, kWhiteSprite, kCentre, {80.0f, -138.0f},
                                         {260.0f, 16.0f}, {0.2f, 0.22f, 0.2f, 1.0f});
    Slider& slider = sliderObject.AddComponent<Slider>();
    // The limits come from PauseMenu itself, so the slider and the menu that reads it agree on one
    // range.
    slider.minValue = PauseMenu::kSliderMin;
    slider.maxValue = PauseMenu::kSliderMax;
    slider.target = &menu;
    GameObject& fill =
        ImageNode(sliderObject, "Fill", art, kWhiteSprite, kLeft, {0.0f, 0.0f}, {0.0f, 16.0f}, kGold);
    auto* fillRect = fill.GetComponent<RectTransform>();
    // With a zero size delta the fill gets its extent from the anchors alone, replacing the size
    // passed to ImageNode. From 0 to 0.5 across the 260-wide track makes it 130 wide, in step with
    // the label's initial "50%".
    fillRect->anchorMin = {0.0f, 0.0f};
    fillRect->anchorMax = {0.5f, 1.0f};
    fillRect->sizeDelta = {0.0f, 0.0f};
    slider.fillRect = fillRect;
    GameObject& handle =
        ImageNode(sliderObject, "Handle", art, kWhiteSprite, kCentre, {0.0f, 0.0f}, {22.0f, 40.0f}, kWhite);
    slider.handleRect = handle.GetComponent<RectTransform>();
    menu.sliderImage = &slider;
    menu.sliderText =
        &TextNode(card, "sliderText", "50%", kCentre, {270.0f, -138.0f}, {100.0f, 50.0f}, 28.0f);

    // The menu's button fields go in by reference and are set inside the call. The rows are 74
    // apart and the buttons 56 high, which leaves 18 between them.
    SettingsRow(card, art, menu, "MUSIC", -58.0f, "MusicOn", "MusicOff", menu.musicOn, menu.musicOff);
    SettingsRow(card, art, menu, "SOUND", 16.0f, "SoundOn", "SoundOff", menu.soundOn, menu.soundOff);

    ButtonNode(card, "Resume", art, kLargeButton, "RESUME", kCentre, {0.0f, 116.0f}, {300.0f, 82.0f}, &menu,
               32.0f)
        .firstFocus = true;
    // Beside "Resume": the way to every other setting (the slot on its right is free).
    ButtonNode(card, "Settings", art, kMediumButton, "SETTINGS", kCentre, {-260.0f, 116.0f}, {190.0f, 70.0f},
               &menu, 24.0f);
    // Resume covers -150 to 150, so the 190-wide buttons at -260 and 260 each start 15 beyond it
    // and end at 355, which is 25 short of the card's edge at 380.
    ButtonNode(card, "Controls", art, kMediumButton, "CONTROLS", kCentre, {260.0f, 116.0f}, {190.0f, 70.0f},
               &menu, 24.0f);
    ButtonNode(card, "Restart", art, kMediumButton, "RESTART", kCentre, {-130.0f, 214.0f}, {220.0f, 70.0f},
               &menu);
    ButtonNode(card, "Menu", art, kMediumButton, "MENU", kCentre, {130.0f, 214.0f}, {220.0f, 70.0f}, &menu);
}

// The settings pages over the paused mission, switched off until the pause panel opens them.
void BuildSettingsOverlay(MissionParts& parts) {
    GameObject& panel = PanelNode(*parts.canvas, "MissionSettings", false);
    parts.settingsPanel = &panel;
    auto& settings = panel.AddComponent<MissionSettings>();
    settings.pausePanel = parts.pausePanel;
    // The link runs both ways: the settings know the pause panel and the pause menu knows the
    // settings panel. The component is used without a check, so BuildPause must already have run.
    parts.pausePanel->GetComponent<PauseMenu>()->settingsPanel = &panel;
    ScreenShade(panel, kShade);
    GameObject& card = Card(panel, "Card", parts.art, kCentre, {0.0f, 0.0f}, kSettingsCardSize);
    // The same MissionSettings component is passed for all three of the roles the shared page
    // builder asks for, so whatever the pages' controls report ends up in one place.
    BuildSettingsPages(card, parts.art, settings, settings, &settings);
    // Measured from the card's top right corner, so x is negative to come inwards. At 130 by 56
    // the button ends 15 from the right edge and begins 22 below the top.
    ButtonNode(card, "Back", parts.art, kSmallButton, "BACK", kTopRight, {-80.0f, 50.0f}, {130.0f, 56.0f},
               &settings, 24.0f);
    settings.pagesPanel = &panel;
    // Built on the canvas and not inside this panel, so switching the settings pages off does not
    // take the editor with them.
    settings.layoutEditor = &BuildTouchLayoutEditor(*parts.canvas, parts.art);
}

// Fills the caller's text and status pointers, which for the results screen are SuccessMenu's own
// fields. The menu can then write the figures without searching the card by name.
void ResultRow(GameObject& card, const Art& art, const char* label, const char* textName,
               const char* statusName, float y, Text*& text, Image*& status) {
    TextNode(card, std::string(label) + "Label", label, kCentre, {-190.0f, y}, {220.0f, 48.0f}, 28.0f,
             TextAnchor::MiddleLeft, kKhaki);
    text = &TextNode(card, textName, "0/0", kCentre, {70.0f, y}, {160.0f, 48.0f}, 30.0f);
    // A status not met shows the empty slot; SuccessMenu swaps in the tick.
    status = ImageNode(card, statusName, art, kEmptyStar, kCentre, {200.0f, y}, {46.0f, 46.0f})
                 .GetComponent<Image>();
}

// Returns the count's text, not the chip around it, because the text is what the menu changes.
// Inside the 220-wide chip the icon covers 10 to 54 and the text 60 to 200, so a larger icon soon
// runs into the number.
Text& RewardChip(GameObject& card, const Art& art, const char* name, const char* icon, float x) {
    GameObject& chip = ImageNode(card, std::string(name) + "Chip", art, kWhiteSprite, kCentre, {x, 132.0f},
                                 {220.0f, 56.0f}, kChip);
    ImageNode(chip, "Icon", art, icon, kLeft, {32.0f, 0.0f}, {44.0f, 44.0f});
    return TextNode(chip, name, "0", kLeft, {130.0f, 0.0f}, {140.0f, 50.0f}, 32.0f, TextAnchor::MiddleLeft);
}

// Takes the GameUI pointer from the parts, so the HUD must exist by now. BuildRate later looks up
// the SuccessMenu added here.
void BuildSuccess(MissionParts& parts) {
    const Art& art = parts.art;
    GameObject& panel = PanelNode(*parts.canvas, "SuccessMenu", false);
    parts.successPanel = &panel;
    auto& menu = panel.AddComponent<SuccessMenu>();
    PanelSound(panel, art, "Sounds/Jingles/Success");
    // Kept on the menu because the panel's source already holds the jingle as its clip.
    menu.beep = art.Sound("Sounds/UI/Beep");
    menu.gameUI = parts.gameUI;
    ScreenShade(panel, kShade);
    GameObject& card = Card(panel, "Card", art, kCentre, {0.0f, 0.0f}, {780.0f, 600.0f});
    Title(card, "MISSION COMPLETE", -244.0f);
    // The centres come out at -110, 0 and 110, leaving 26 between the 84-wide stars. They are
    // pushed from left to right, so stars[0] is the leftmost, named "Star1".
    for (int i = 0; i < 3; ++i) {
        GameObject& star = ImageNode(card, "Star" + std::to_string(i + 1), art, kEmptyStar, kCentre,
                                     {-110.0f + 110.0f * float(i), kStarY}, {84.0f, 84.0f});
        menu.stars.push_back(star.GetComponent<Image>());
    }
    ResultRow(card, art, "KILLS", "killed", "killedStatus", -44.0f, menu.killed, menu.killedStatus);
    ResultRow(card, art, "HEADSHOTS", "headshots", "headshotsStatus", 4.0f, menu.headshots,
              menu.headshotsStatus);
    ResultRow(card, art, "TIME LEFT", "time", "timeStatus", 52.0f, menu.time, menu.timeStatus);
    // At 125 either side of the centre, the 220-wide chips leave 30 between them.
    menu.goldReward = &RewardChip(card, art, "goldReward", kGoldIcon, -125.0f);
    menu.cashReward = &RewardChip(card, art, "cashReward", kCashIcon, 125.0f);
    // The way out opens once the rewards are credited.
    const struct {
        // The object's name, also compared in the loop to choose the first focus. Renaming "Next"
        // here alone would leave the screen with no button marked for it.
        const char* name;
        const char* label;
        const char* sprite;
        float x;
    } exits[] = {{"Menu", "MENU", kMediumButton, -230.0f},
                 {"Replay", "REPLAY", kMediumButton, 0.0f},
                 {"Next", "NEXT", kLargeButton, 230.0f}};
    for (const auto& exit : exits) {
        Button& button = ButtonNode(card, exit.name, art, exit.sprite, exit.label, kCentre, {exit.x, 228.0f},
                                    {210.0f, 74.0f}, &menu);
        button.interactable = false;
        // The string_view makes this compare characters; == on two plain char pointers would
        // compare addresses.
        button.firstFocus = std::string_view(exit.name) == "Next";
    }
}

void BuildFail(MissionParts& parts) {
    const Art& art = parts.art;
    GameObject& panel = PanelNode(*parts.canvas, "FailMenu", false);
    parts.failPanel = &panel;
    auto& menu = panel.AddComponent<FailMenu>();
    PanelSound(panel, art, "Sounds/Jingles/Fail");
    // A red shade in place of kShade; its alpha of 0.55 against 0.62 also lets a little more of
    // the mission show through.
    ScreenShade(panel, {0.18f, 0.02f, 0.02f, 0.55f});
    GameObject& card = Card(panel, "Card", art, kCentre, {0.0f, 0.0f}, {680.0f, 400.0f});
    Title(card, "MISSION FAILED", -120.0f);
    TextNode(card, "Hint", "REGROUP AND TRY AGAIN, SOLDIER.", kCentre, {0.0f, -36.0f}, {600.0f, 44.0f}, 26.0f,
             TextAnchor::MiddleCenter, kKhaki);
    ButtonNode(card, "Replay", art, kLargeButton, "REPLAY", kCentre, {-140.0f, 100.0f}, {250.0f, 80.0f},
               &menu, 30.0f)
        .firstFocus = true;
    ButtonNode(card, "Menu", art, kMediumButton, "MENU", kCentre, {150.0f, 100.0f}, {220.0f, 72.0f}, &menu);
}

// Runs after BuildSuccess and BuildFail, whose panels it both points to and updates.
void BuildRate(MissionParts& parts) {
    const Art& art = parts.art;
    GameObject& panel = PanelNode(*parts.canvas, "RateMenu", false);
    parts.ratePanel = &panel;
    auto& menu = panel.AddComponent<RateMenu>();
    menu.successMenu = parts.successPanel;
    menu.failMenu = parts.failPanel;
    // Without a GameConfig the panel is still built, and these four fields keep RateMenu's own
    // defaults.
    if (const GameConfig* config = parts.scene->engine().Get<GameConfig>()) {
        menu.storeAddress = config->storeAddress;
        menu.gameId = config->gameId;
        // Fixed picks: the lists must hold at least four and two entries. The icons for Ad1 and
        // Ad2 are fixed as well, in the button calls below, so an index changed here needs its
        // sprite path changed with it.
        menu.ad1Game = config->promotionList[3];
        menu.ad2Game = config->ratingPromotedGames[1];
    }
    ScreenShade(panel, kShade);
    GameObject& card = Card(panel, "Card", art, kCentre, {0.0f, 0.0f}, {760.0f, 540.0f});
    Title(card, "ENJOYING STRIKE30?", -206.0f);
    TextNode(card, "Ask", "RATE US AND HELP THE SQUAD GROW.", kCentre, {0.0f, -146.0f}, {640.0f, 40.0f},
             24.0f, TextAnchor::MiddleCenter, kKhaki);
    ButtonNode(card, "Rate", art, kLargeButton, "RATE", kCentre, {-130.0f, -60.0f}, {230.0f, 78.0f}, &menu,
               30.0f);
    ButtonNode(card, "Later", art, kMediumButton, "LATER", kCentre, {130.0f, -60.0f}, {210.0f, 70.0f}, &menu);
    TextNode(card, "More", "MORE GAMES", kCentre, {0.0f, 30.0f}, {400.0f, 36.0f}, 24.0f,
             TextAnchor::MiddleCenter, kGold);
    ButtonNode(card, "Ad1", art, "Graphics/GamesPromotion/Icons/Icon4", "", kCentre, {-100.0f, 140.0f},
               {150.0f, 150.0f}, &menu);
    ButtonNode(card, "Ad2", art, "Graphics/GamesPromotion/Icons/Icon2", "", kCentre, {100.0f, 140.0f},
               {150.0f, 150.0f}, &menu);

    // The result panels were built before this one existed, so their pointers to it can only be
    // set now.
    parts.successPanel->GetComponent<SuccessMenu>()->rateUs = &panel;
    parts.failPanel->GetComponent<FailMenu>()->rateUs = &panel;
}

} // namespace

// The order matters: the settings overlay and the controls link need the pause panel, and the
// rating panel needs both result panels. The canvas, HUD, minimap, GameUI and level manager must
// be in the parts beforehand, as they are used here without checks.
void BuildMissionPanels(MissionParts& parts) {
    BuildPause(parts);
    BuildSettingsOverlay(parts);
    parts.pausePanel->GetComponent<PauseMenu>()->controls = &BuildControlsPanel(*parts.canvas, parts.art);
    BuildSuccess(parts);
    BuildFail(parts);
    BuildRate(parts);
    // Hands the finished panels to the objects that were made before them.
    parts.gameUI->pause = parts.pausePanel;
    parts.levelManager->missionSuccess = parts.successPanel;
    parts.levelManager->missionFail = parts.failPanel;
}

} // namespace s30::mission_ui
