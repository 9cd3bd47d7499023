/*
 * Keeps one page in view, held in arrowIndex, and applies one mission at a time. Showing the panel
 * turns the stored unlock count into a mission and its page, uncovers the buttons up to it and
 * applies it; a tap on a level button applies another. SetLevelTerms fills the texts, restarts the
 * typed briefing and publishes the terms in static fields, while Select stores the mission number
 * in the preferences and enables Play. Update keeps the arrows in step with arrowIndex, and Play
 * swaps this panel for the loading panel.
 */
#include "frontend/LevelSelection.h"

#include "campaign/MissionNumber.h"
#include "frontend/FrontendNumbers.h"
#include "frontend/MissionCatalogue.h"
#include "frontend/PageClips.h"
#include "frontend/StoreMenu.h"
#include "monetisation/AdsManager.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimation.h"
#include "record/PlayerRecord.h"

namespace s30 {

int LevelSelection::missionGoldReward = 0;
int LevelSelection::missionCashReward = 0;
int LevelSelection::missionStar1Condition = 0;
int LevelSelection::missionStar2Condition = 0;
int LevelSelection::missionStar3Condition = 0;

namespace {

constexpr const char* kTypeText = "TypeText";
constexpr std::size_t kLockChild = 0;
constexpr std::size_t kSelectedChild = 1;
constexpr std::size_t kFirstStarChild = 2;

// The mission a level button stands for, from its name; 0 for a name that is no mission number.
int MissionOf(const GameObject& levelButton) {
    const std::optional<MissionNumber> mission = MissionNumber::Parse(levelButton.name());
    return mission ? mission->value() : 0;
}

void SetText(Text* text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}

void SetChildActive(const GameObject& parent, std::size_t index, bool active) {
    if (GameObject* child = parent.Child(index)) {
        child->SetActive(active);
    }
}

} // namespace

void LevelSelection::OnEnable() {
    engine().SetTimeScale(1.0f);
    ShowStoredBalances();
    ShowStarTotal();
    Subscribe();
    if (const PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        SetDefaultLevel(PlayerRecord::UnlockedLevels(*prefs));
    }
    if (StoreMenu* store = shop ? shop->GetComponent<StoreMenu>() : nullptr) {
        // The third flag stands for this screen; the main menu sets the first one instead when it
        // is shown.
        store->SetReturnFlags(false, false, true, false, false);
    }
    backKey.Reset();
}

void LevelSelection::OnDisable() {
    Unsubscribe();
}

void LevelSelection::Update() {
    // Page 1 has nothing to its left and the last page nothing to its right, so the arrow for that
    // direction is hidden there.
    SetActiveIfChanged(leftArrow, arrowIndex != 1);
    SetActiveIfChanged(rightArrow, arrowIndex != kPageCount);
    if (backKey.Tapped(engine())) {
        Leave(mainMenu);
    }
}

void LevelSelection::SetLevelTerms(int _levelId) {
    // MissionOf gives 0 for a button without a mission number; such a value ends here with the
    // texts, the typing and the published terms untouched.
    const std::optional<MissionNumber> mission = MissionNumber::From(_levelId);
    if (!mission) {
        return;
    }
    const Mission& row = mission->row();
    SetText(levelNumber, MissionCatalogue::Title(row));
    SetText(goldReward, MissionCatalogue::RewardText(row.terms.gold));
    SetText(cashReward, MissionCatalogue::RewardText(row.terms.cash));
    // The line must be empty before typing starts, because TypeText uses its length as the
    // position of the next character.
    SetText(levelObjective, "");
    objectiveText = std::string(row.briefing);
    // One schedule at a time: applying a mission always restarts the typing from an empty line.
    CancelInvoke(kTypeText);
    InvokeRepeating(kTypeText, 0.0, kTypePeriod, [this] { TypeText(); });
    SetText(star1Condition, std::string(row.terms.star1));
    SetText(star2Condition, MissionCatalogue::Star2Text(row.terms));
    SetText(star3Condition, MissionCatalogue::Star3Text(row.terms));
    PublishTerms(row);
}

void LevelSelection::PublishTerms(const Mission& mission) {
    missionGoldReward = mission.terms.gold;
    missionCashReward = mission.terms.cash;
    // The first star's threshold is the size of the enemy group; terms.star1 holds its sentence,
    // which is displayed but not scored.
    missionStar1Condition = mission.group.enemies;
    missionStar2Condition = mission.terms.headshots;
    missionStar3Condition = mission.terms.timeLeft;
}

// With 7 as the stored count, the mission is 7 and the page 2. Page 1 has no button 7, so all its
// buttons are uncovered and painted; on page 2 the loop does the same for 6 and 7, selects 7 and
// stops.
void LevelSelection::SetDefaultLevel(int _unlockedLevels) {
    const int mission = FrontendNumbers::OpeningMission(_unlockedLevels);
    // Read before arrowIndex is overwritten, since the old page has to be parked further down.
    const int previousPage = arrowIndex;
    arrowIndex = FrontendNumbers::PageOf(mission);
    for (int p = 1; p <= arrowIndex; ++p) {
        GameObject* page = Page(p);
        if (!page) {
            continue;
        }
        for (const auto& levelButton : page->Children()) {
            SetChildActive(*levelButton, kLockChild, false);
            PaintStars(*levelButton);
            if (MissionOf(*levelButton) == mission) {
                SetLevelTerms(mission);
                Select(*levelButton, mission);
                // Leaves the inner loop only. The buttons after the opening mission are not
                // touched, so they keep their lock covers.
                break;
            }
        }
    }
    // The page the player had paged to would otherwise stay in view under the one sliding in.
    if (previousPage != arrowIndex) {
        if (GameObject* page = Page(previousPage)) {
            PageClips::Park(*page);
        }
    }
    PagePlay(arrowIndex, "MoveLeft1");
}

void LevelSelection::OnLevel(GameObject& _transform) {
    // The marked button may be on another page than the tapped one, so the marks are cleared on
    // all pages.
    for (GameObject* page : levelSets) {
        if (!page) {
            continue;
        }
        for (const auto& levelButton : page->Children()) {
            SetChildActive(*levelButton, kSelectedChild, false);
        }
    }
    const int mission = MissionOf(_transform);
    // Done before the lock is looked at, so a locked mission can still be read. Its terms are
    // published too, but its number is not stored and Play is disabled.
    SetLevelTerms(mission);
    const GameObject* lock = _transform.Child(kLockChild);
    // A button with no lock child counts as unlocked.
    if (lock && lock->activeSelf()) {
        if (play) {
            play->interactable = false;
        }
        return;
    }
    if (mission != 0) {
        Select(_transform, mission);
    }
}

void LevelSelection::TypeText() {
    // Also stops when the line is somehow longer than the sentence, rather than read past its end.
    if (!levelObjective || levelObjective->text.size() >= objectiveText.size()) {
        CancelInvoke(kTypeText);
        return;
    }
    // The current length is the index of the next character. For "Go", the first call appends 'G'
    // at length 0, the second 'o' at length 1, and the third finds length 2 and cancels the
    // schedule.
    levelObjective->text += objectiveText[levelObjective->text.size()];
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (audioSource && prefs && PlayerRecord::SoundOn(*prefs)) {
        audioSource->PlayOneShot(audioClip);
    }
}

void LevelSelection::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    // Level buttons are named by number, so they are told apart from the command names before
    // those are compared.
    if (MissionOf(pressed) != 0) {
        OnLevel(pressed);
    } else if (command == "Left") {
        PageLeft();
    } else if (command == "Right") {
        PageRight();
    } else if (command == "Play") {
        StartMission();
    } else if (command == "GetReward") {
        GetReward();
    } else if (command == "Cross") {
        Leave(mainMenu);
    } else if (command == "Get") {
        Leave(shop);
    }
}

void LevelSelection::ShowStarTotal() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!stars || !prefs) {
        return;
    }
    // The counts as stored, out-of-range ones included (only the painted star slots are clamped).
    stars->text = std::to_string(PlayerRecord::StarTotal(*prefs)) + "/" +
                  std::to_string(FrontendNumbers::kMaxStarsPerMission * kMissionCount);
}

void LevelSelection::PaintStars(GameObject& levelButton) {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    AssetRegistry* assets = engine().Get<AssetRegistry>();
    const int mission = MissionOf(levelButton);
    if (!prefs || mission == 0) {
        return;
    }
    const int earned = FrontendNumbers::StarsShown(PlayerRecord::Stars(*prefs, mission));
    // Two earned stars repaint children 2 and 3 and leave child 4 as it is. Slots are turned gold
    // here but never turned back.
    for (int s = 0; s < earned; ++s) {
        GameObject* slot = levelButton.Child(kFirstStarChild + std::size_t(s));
        Image* image = slot ? slot->GetComponent<Image>() : nullptr;
        if (image && assets) {
            image->sprite = assets->Sprite(kGoldStarPath);
        }
    }
}

void LevelSelection::Select(GameObject& levelButton, int mission) {
    SetChildActive(levelButton, kSelectedChild, true);
    if (PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        // The number is checked again because SetLevelId takes a MissionNumber, not a plain int.
        if (const std::optional<MissionNumber> chosen = MissionNumber::From(mission)) {
            PlayerRecord::SetLevelId(*prefs, *chosen);
        }
    }
    if (play) {
        play->interactable = true;
    }
}

void LevelSelection::PageRight() {
    // The outgoing clip has to be played before arrowIndex changes, as both calls find their page
    // through it. From page 2, page 2 slides out to the left and page 3 comes in from the right.
    PagePlay(arrowIndex, "MoveLeft2");
    if (arrowIndex <= kPageCount - 1) {
        ++arrowIndex;
    }
    PagePlay(arrowIndex, "MoveLeft1");
}

void LevelSelection::PageLeft() {
    PagePlay(arrowIndex, "MoveRight2");
    // Together with the upper bound in PageRight, this keeps arrowIndex between 1 and kPageCount.
    if (arrowIndex >= 2) {
        --arrowIndex;
    }
    PagePlay(arrowIndex, "MoveRight1");
}

void LevelSelection::PagePlay(int page, const char* clip) {
    GameObject* object = Page(page);
    if (auto* animation = object ? object->GetComponent<UiAnimation>() : nullptr) {
        animation->Play(clip);
    }
}

void LevelSelection::StartMission() {
    gameObject().SetActive(false);
    if (loading) {
        // If the panel carries a Loading component, showing it starts the request for the next
        // scene.
        loading->SetActive(true);
    }
    AdsManager::ShowInterstitialAd(engine());
}

void LevelSelection::Leave(GameObject* panel) {
    gameObject().SetActive(false);
    // Stops the typewriter so that it does not go on adding characters and clicks behind the next
    // panel.
    CancelInvoke(kTypeText);
    if (panel) {
        panel->SetActive(true);
    }
}

void LevelSelection::SetActiveIfChanged(GameObject* object, bool wanted) {
    // Update calls this every frame, so SetActive is reached only when the state really differs.
    if (object && object->activeSelf() != wanted) {
        object->SetActive(wanted);
    }
}

// Pages count from 1 and the vector from 0. A number outside the range gives null, as an unset
// entry does, and the callers check for it.
GameObject* LevelSelection::Page(int page) const {
    if (page < 1 || std::size_t(page) > levelSets.size()) {
        return nullptr;
    }
    return levelSets[std::size_t(page - 1)];
}

} // namespace s30
