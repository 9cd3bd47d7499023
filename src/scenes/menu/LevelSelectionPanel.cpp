// Mission selection's layout: six pages of five mission buttons that slide in and out between the
// paging arrows, the selected mission's title and rewards beside them, and the briefing with its
// three star conditions and "PLAY" across the bottom.
#include "frontend/LevelSelection.h"
#include "frontend/PageClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAnimation.h"
#include "scenes/menu/MenuPanels.h"

namespace s30::menu {

namespace {

// At 132 apart, 112-wide buttons leave gaps of 20. Five of them span 4 * 132 + 112 = 640, which
// fits the 680-wide page, so the spacing, the button size and the page width must change together.
constexpr float kButtonSpacing = 132.0f;
constexpr glm::vec2 kLevelButtonSize{112.0f, 112.0f};

// A level button: plate and number; children lock cover, selection mark and three star slots, in
// the order the controller relies on.
void LevelButton(GameObject& page, const Art& art, int mission, float x, ClickReceiver* target) {
    // The plate sits 14 above the page's centre to leave room for the stars hanging under it. With
    // y growing downward it covers -70 to 42 and the stars 50 to 82, inside the 190-high page's
    // limits of -95 and 95.
    Button& button = ButtonNode(page, std::to_string(mission), art, "Graphics/UI/Level/Button", "", kCentre,
                                {x, -14.0f}, kLevelButtonSize, target);
    GameObject& object = button.gameObject();
    // The number goes on the button's own object rather than on a child, which keeps it out of the
    // child order.
    AddText(object, std::to_string(mission), 46.0f, TextAnchor::MiddleCenter, kWhite);
    AddImage(Filled(object, "Lock"), art, "Graphics/UI/Level/Lock");
    // The mark measures 132 by 132, so it sticks out 10 beyond the plate on each side. It starts
    // hidden, as no mission is selected while the panel is being built.
    GameObject& selected =
        Node(object, "Selected", kCentre, {0.0f, 0.0f}, kLevelButtonSize + glm::vec2(20.0f));
    AddImage(selected, art, "Graphics/UI/Level/Selected");
    selected.SetActive(false);
    // Offsets of -36, 0 and 36 centre the three 32-wide stars under the plate with gaps of 4. The
    // names count from 1 while the loop counts from 0.
    for (int s = 0; s < 3; ++s) {
        ImageNode(object, "Star" + std::to_string(s + 1), art, "Graphics/UI/Stars/Empty", kBottom,
                  {-36.0f + 36.0f * float(s), 24.0f}, {32.0f, 32.0f});
    }
}

// Builds one page from its number, counted from 1, and hands it back for the controller's list.
// All pages share the same place and size, so parking and sliding are what keep them apart on
// screen.
GameObject& Page(GameObject& pages, const Art& art, int page, ClickReceiver* target) {
    GameObject& object = Node(pages, "Page" + std::to_string(page), kCentre, {0.0f, 0.0f}, {680.0f, 190.0f});
    object.AddComponent<CanvasGroup>();
    auto& animation = object.AddComponent<UiAnimation>();
    for (UiAnimationClip& clip : PageClips::Make()) {
        animation.AddClip(std::move(clip));
    }
    constexpr int kMissionsPerPage = FrontendNumbers::kMissionsPerPage;
    for (int i = 0; i < kMissionsPerPage; ++i) {
        // Numbering runs on from page to page: with five missions a page, page 2 starts at (2 - 1)
        // * 5 + 0 + 1 = 6 and page 6 ends at 30.
        const int mission = (page - 1) * kMissionsPerPage + i + 1;
        // A last page that isn't full simply gets fewer buttons, so no button exists for a mission
        // past the count.
        if (mission > kMissionCount) {
            break;
        }
        // Subtracting 2 centres a row of five, giving x from -264 to 264. Another number of
        // missions per page would need another middle index.
        LevelButton(object, art, mission, kButtonSpacing * float(i - 2), target);
    }
    // Every page waits out of view until the screen slides it in.
    PageClips::Park(object);
    return object;
}

// Adds a star icon and an empty text, and stores the text's address through the reference to the
// caller's pointer, so the controller's field is set directly.
void ConditionRow(GameObject& card, const Art& art, int star, float y, Text*& out) {
    ImageNode(card, "ConditionStar" + std::to_string(star), art, "Graphics/GameMenu/GoldStar", kTopLeft,
              {80.0f, y}, {30.0f, 30.0f});
    out = &TextNode(card, "star" + std::to_string(star) + "Condition", "", kTopLeft, {440.0f, y},
                    {660.0f, 34.0f}, 22.0f, TextAnchor::MiddleLeft);
}

} // namespace

// The panel object and its controller must both exist already, as they are dereferenced at once.
// Run it once per controller, because the page list is appended to and not cleared.
void BuildLevelSelectionPanel(MenuPanels& panels, const Art& art) {
    GameObject& panel = *panels.levelSelection;
    LevelSelection& controller = *panels.levelSelectionController;

    MakeBalanceBar(panel, art, controller, &controller, {});

    // Pages between the arrows.
    GameObject& pages = Node(panel, "Pages", kTopLeft, {430.0f, 200.0f}, {680.0f, 190.0f});
    // Pages are pushed in order, so page p sits at index p - 1 of the list.
    for (int p = 1; p <= LevelSelection::kPageCount; ++p) {
        controller.levelSets.push_back(&Page(pages, art, p, &controller));
    }
    // The controller keeps the arrows as whole objects, not as Button components. Their inner
    // edges, at 88 and 772, just clear the page area, which runs from 90 to 770.
    controller.leftArrow = &ButtonNode(panel, "Left", art, kSmallButton, "<", kTopLeft, {50.0f, 186.0f},
                                       {76.0f, 120.0f}, &controller, 48.0f)
                                .gameObject();
    controller.rightArrow = &ButtonNode(panel, "Right", art, kSmallButton, ">", kTopLeft, {810.0f, 186.0f},
                                        {76.0f, 120.0f}, &controller, 48.0f)
                                 .gameObject();

    // Title, rewards and the star total.
    GameObject& terms = Card(panel, "Terms", art, kTopRight, {-200.0f, 196.0f}, {360.0f, 196.0f});
    // The texts created empty here stay blank until the controller writes the selected mission's
    // data through these pointers.
    controller.levelNumber = &TextNode(terms, "levelNumber", "", kTop, {0.0f, 40.0f}, {330.0f, 50.0f}, 38.0f,
                                       TextAnchor::MiddleCenter, kGold);
    TextNode(terms, "RewardCaption", "REWARD", kTop, {0.0f, 80.0f}, {330.0f, 26.0f}, 18.0f,
             TextAnchor::MiddleCenter, kKhaki);
    ImageNode(terms, "GoldIcon", art, kGoldIcon, kTopLeft, {40.0f, 118.0f}, {36.0f, 36.0f});
    controller.goldReward = &TextNode(terms, "goldReward", "", kTopLeft, {110.0f, 118.0f}, {100.0f, 36.0f},
                                      26.0f, TextAnchor::MiddleLeft);
    ImageNode(terms, "CashIcon", art, kCashIcon, kTopLeft, {190.0f, 118.0f}, {36.0f, 36.0f});
    controller.cashReward = &TextNode(terms, "cashReward", "", kTopLeft, {270.0f, 118.0f}, {120.0f, 36.0f},
                                      26.0f, TextAnchor::MiddleLeft);
    ImageNode(terms, "StarsIcon", art, "Graphics/GameMenu/GoldStar", kTopLeft, {120.0f, 164.0f},
              {34.0f, 34.0f});
    // The placeholder matches six pages of five missions with three stars each, 6 * 5 * 3 = 90. It
    // is literal text and does not follow the page constants.
    controller.stars = &TextNode(terms, "stars", "0/90", kTopLeft, {200.0f, 164.0f}, {110.0f, 36.0f}, 26.0f,
                                 TextAnchor::MiddleLeft);

    // The briefing.
    GameObject& briefing = Card(panel, "Briefing", art, kTop, {0.0f, 462.0f}, {1240.0f, 300.0f});
    TextNode(briefing, "BriefingCaption", "BRIEFING", kTopLeft, {160.0f, 40.0f}, {200.0f, 30.0f}, 22.0f,
             TextAnchor::MiddleLeft, kGold);
    controller.levelObjective = &TextNode(briefing, "levelObjective", "", kTopLeft, {630.0f, 82.0f},
                                          {1140.0f, 36.0f}, 22.0f, TextAnchor::MiddleLeft);
    // The star number sets only the node names, while the last argument picks the controller
    // field. The two must agree, or a condition would appear beside another star's name.
    ConditionRow(briefing, art, 1, 140.0f, controller.star1Condition);
    ConditionRow(briefing, art, 2, 184.0f, controller.star2Condition);
    ConditionRow(briefing, art, 3, 228.0f, controller.star3Condition);
    Button& play = ButtonNode(briefing, "Play", art, kLargeButton, "PLAY", kTopRight, {-185.0f, 210.0f},
                              {320.0f, 96.0f}, &controller, 42.0f);
    // PLAY starts disabled although it holds the first focus. Nothing in this builder enables it,
    // so the controller is given the button itself below.
    play.interactable = false;
    play.firstFocus = true;
    controller.play = &play;

    // The typewriter's click.
    GameObject& typeSound = panel.AddChild("Typewriter");
    controller.audioSource = &typeSound.AddComponent<AudioSource>();
    controller.audioClip = art.Sound("Sounds/UI/Typewriter");

    // These pointers are copied now, so the other panels must have been created before this
    // builder runs, though they need not be laid out yet.
    controller.mainMenu = panels.mainMenu;
    controller.shop = panels.storeMenu;
    controller.loading = panels.loading;
}

} // namespace s30::menu
