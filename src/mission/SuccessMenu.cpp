/*
 * Scores a finished mission and counts up its reward. OnEnable takes the inputs on the first
 * showing, Start passes them to SetStarRewards, and that scores, waits and calls StartRewards,
 * which starts the two counts. The count that ends last credits the record, and then FinishRewards
 * unlocks the buttons. starCounter and the tick sprites together carry the score to StartRewards,
 * and the reward texts carry the counted sums to CreditResults. On a return from the rating panel,
 * shown stops OnEnable from gathering the inputs again.
 */
#include "mission/SuccessMenu.h"

#include <algorithm>
#include <climits>
#include <string>

#include "frontend/LevelSelection.h"
#include "mission/GameUI.h"
#include "mission/HudText.h"
#include "mission/LevelManager.h"
#include "mission/MissionPanels.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "record/RecordActions.h"

namespace s30 {

namespace {

const ImageData* LoadSprite(const Engine& engine, const char* path) {
    AssetRegistry* assets = engine.Get<AssetRegistry>();
    return assets ? assets->Sprite(path) : nullptr;
}

// Sums are made in long long and brought back into the int range here, so a large reward stops at
// INT_MAX instead of overflowing.
int Clamped(long long value) {
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// A reward text one step further; a text that holds no number counts from 0.
void AddToText(Text* text, int step) {
    if (text) {
        text->text = std::to_string(Clamped(HudText::ParseInt(text->text).value_or(0) + (long long)step));
    }
}

int TextValue(const Text* text) {
    return text ? HudText::ParseInt(text->text).value_or(0) : 0;
}

} // namespace

void SuccessMenu::OnEnable() {
    if (shown) {
        return;
    }
    shown = true;
    MissionPanels::HideHud(engine());
    const std::string targetsText = gameUI && gameUI->targets ? gameUI->targets->text : std::string();
    const std::string timeText = gameUI && gameUI->time ? gameUI->time->text : std::string();
    // A missing or unreadable text counts as 0, for the kills as for the seconds left.
    obtainedKills = HudText::Before(targetsText, '/').value_or(0);
    obtainedHeadshots = LevelManager::headshotsCounter;
    obtainedTime = HudText::SecondsLeft(timeText).value_or(0);
}

void SuccessMenu::Start() {
    if (MissionPanels::SoundOn(engine())) {
        if (auto* source = gameObject().GetComponent<AudioSource>()) {
            source->Play();
        }
    }
    starCounter = 0;
    StartSequence(SetStarRewards(obtainedKills, LevelSelection::missionStar1Condition, obtainedHeadshots,
                                 LevelSelection::missionStar2Condition, obtainedTime,
                                 LevelSelection::missionStar3Condition));
}

Sequence SuccessMenu::SetStarRewards(int _obtainedKills, int _requiredKills, int _obtainedHeadshots,
                                     int _requiredHeadshots, int _obtainedTime, int _requiredTime) {
    Score(killedStatus, killed, _obtainedKills, _requiredKills);
    Score(headshotsStatus, headshots, _obtainedHeadshots, _requiredHeadshots);
    Score(timeStatus, time, _obtainedTime, _requiredTime);
    LightStars();
    co_await WaitForSeconds{kResultsSeconds};
    StartRewards(_obtainedHeadshots);
}

// Reaching the requirement exactly is enough: 10 of 10 earns a tick and a star, and a requirement
// of 0 is met by 0. A missed one keeps its sprite and shows a plain text such as 7/10.
void SuccessMenu::Score(Image* status, Text* result, int obtained, int required) {
    std::string shownRequired = "/";
    shownRequired += std::to_string(required);
    if (obtained < required) {
        if (result) {
            result->text = std::to_string(obtained) + shownRequired;
        }
        return;
    }
    if (status) {
        status->sprite = LoadSprite(engine(), kTickPath);
    }
    if (result) {
        result->text = "<color=#00FF00FF>" + std::to_string(obtained) + "</color>" + shownRequired;
    }
    ++starCounter;
}

void SuccessMenu::LightStars() {
    const ImageData* earned = LoadSprite(engine(), kStarPath);
    // Lit from the first star on, whichever conditions were met, and never past the end of the
    // list; a null entry uses up its place.
    for (int i = 0; i < starCounter && std::size_t(i) < stars.size(); ++i) {
        Image* star = stars[std::size_t(i)];
        if (!star) {
            continue;
        }
        star->sprite = earned;
        if (auto* rect = star->gameObject().GetComponent<RectTransform>()) {
            rect->anchoredPosition.y = kEarnedStarY;
        }
        star->gameObject().transform.localScale = glm::vec3(kEarnedStarScale);
    }
}

// The tick's name is the test, so kTickName has to match the sprite loaded from kTickPath, or
// StartRewards starts no count.
bool SuccessMenu::Met(const Image* status) const {
    return status && status->SpriteName() == kTickName;
}

void SuccessMenu::StartRewards(int obtainedHeadshots) {
    const long long g = LevelSelection::missionGoldReward;
    const long long c = LevelSelection::missionCashReward;
    const long long h = obtainedHeadshots;
    const bool kills = Met(killedStatus);
    const bool heads = Met(headshotsStatus);
    const bool clock = Met(timeStatus);
    // With 100 Gold, 1000 Cash and 4 headshots, meeting all three conditions gives 100 + 40 + 10 =
    // 150 Gold and 1000 + 400 + 100 = 1500 Cash. Headshots add to it only when their own condition
    // is met.
    long long gold = 0;
    long long cash = 0;
    if (kills && starCounter == 1) {
        gold = g;
        cash = c;
    } else if (kills && heads && starCounter == 2) {
        gold = g + 10 * h;
        cash = c + 100 * h;
    } else if (kills && clock && starCounter == 2) {
        gold = g + 10;
        cash = c + 100;
    } else if (kills && heads && clock && starCounter == 3) {
        gold = g + 10 * h + 10;
        cash = c + 100 * h + 100;
    } else {
        // Without the kill condition nothing is counted; the screen still lets the player leave.
        CreditResults(false);
        FinishRewards();
        return;
    }
    // Set before either sequence starts, because each lowers it once on ending, even for an amount
    // of 0.
    countsRunning = 2;
    StartSequence(MissionGoldReward(Clamped(gold)));
    StartSequence(MissionCashReward(Clamped(cash)));
}

void SuccessMenu::CountEnded() {
    // Crediting comes first: the reward texts are final only now, and FinishRewards makes the
    // buttons usable.
    if (--countsRunning == 0) {
        CreditResults(true);
        FinishRewards();
    }
}

void SuccessMenu::CreditResults(bool rewarded) {
    if (PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        RecordActions::CreditMission(
            *prefs, MissionCredit{starCounter, rewarded, TextValue(goldReward), TextValue(cashReward)});
    }
}

// The wait comes before each check, so even an amount of 0 takes a frame. The last step is added
// whole: an amount of 12 takes three steps and adds 15.
Sequence SuccessMenu::MissionGoldReward(int amount) {
    for (;;) {
        co_await NextFrame{};
        if (amount < 1) {
            break;
        }
        Beep();
        AddToText(goldReward, kGoldStep);
        amount -= kGoldStep;
    }
    CountEnded();
}

Sequence SuccessMenu::MissionCashReward(int amount) {
    for (;;) {
        co_await NextFrame{};
        if (amount < 1) {
            break;
        }
        Beep();
        AddToText(cashReward, kCashStep);
        amount -= kCashStep;
    }
    CountEnded();
}

void SuccessMenu::FinishRewards() {
    MakeButtonsInteractable(gameObject());
    // The game is frozen here only when no rating is due; otherwise ShowRateUS hands over after
    // its delay.
    if (MissionPanels::RatingDue(engine())) {
        StartSequence(ShowRateUS());
    } else {
        engine().SetTimeScale(0.0f);
    }
}

// Goes down through all levels of children; a button on the starting object itself is not touched.
void SuccessMenu::MakeButtonsInteractable(GameObject& under) {
    for (const auto& child : under.Children()) {
        if (auto* button = child->GetComponent<Button>()) {
            button->interactable = true;
        }
        MakeButtonsInteractable(*child);
    }
}

void SuccessMenu::Beep() {
    if (!beep || !MissionPanels::SoundOn(engine())) {
        return;
    }
    if (auto* source = gameObject().GetComponent<AudioSource>()) {
        source->PlayOneShot(beep);
    }
}

Sequence SuccessMenu::ShowRateUS() {
    co_await WaitForSeconds{kRatingDelay};
    // Switching this panel off cancels the sequence only at its next wait, so the flag is still set.
    MissionPanels::HandOverToRating(engine(), gameObject(), rateUs);
    // RateMenu switches this panel back on only when it finds this set.
    sm = true;
}

void SuccessMenu::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "Next") {
        Next();
    } else if (command == "Replay") {
        Replay();
    } else if (command == "Menu") {
        Menu();
    }
}

void SuccessMenu::Next() {
    // The flag has to be set before Menu asks for the scene that reads it.
    showLevelSelection = true;
    Menu();
}

void SuccessMenu::Replay() {
    MissionPanels::LoadRelative(engine(), 0);
}

void SuccessMenu::Menu() {
    MissionPanels::LoadRelative(engine(), -1);
}

} // namespace s30
