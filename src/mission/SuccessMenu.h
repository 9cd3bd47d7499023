#pragma once
// The results screen, switched on 1.2 s after the last target is counted. The moment it is first
// switched on it hides the HUD and the minimap and takes the kills, headshots and seconds left as
// they stand (the clock may tick again before the next update). Its start-up then plays the
// jingle, scores the three star conditions against the current mission terms, lights the earned
// stars, then after 2 s counts the Gold and Cash reward up one step a frame. When both counts have
// ended it credits the results in one commit of the record (the mission's best star count, Gold,
// Cash and the next mission unlocked), so a run cut short never keeps part of them. Then it either
// hands over to the rating panel (while the player has not rated the game) or freezes the game.
// Later showings (back from the rating panel) repeat none of it, so nothing is scored or credited
// twice.
//
// The reward texts are working state: what is credited is what they show when the count ends.
#include <vector>

#include "frontend/MenuReturn.h"
#include "platform/assets/SoundData.h"
#include "platform/engine/Component.h"
#include "platform/ui/ClickReceiver.h"

namespace s30 {

class GameObject;
class GameUI;
class Image;
class Text;

class SuccessMenu : public Component, public ClickReceiver {
public:
    static constexpr const char* kTickPath = "Graphics/GamePlay/Tick";
    static constexpr const char* kStarPath = "Graphics/GamePlay/RedStar";
    static constexpr const char* kTickName = "Tick";
    static constexpr float kEarnedStarY = -140.0f;
    static constexpr float kEarnedStarScale = 1.2f;
    static constexpr double kResultsSeconds = 2.0;
    static constexpr double kRatingDelay = 1.0;
    static constexpr int kGoldStep = 5;
    static constexpr int kCashStep = 50;

    GameUI* gameUI = nullptr;
    Image* killedStatus = nullptr;
    Image* headshotsStatus = nullptr;
    Image* timeStatus = nullptr;
    Text* killed = nullptr;
    Text* headshots = nullptr;
    Text* time = nullptr;
    Text* goldReward = nullptr;
    Text* cashReward = nullptr;
    std::vector<Image*> stars;
    const SoundData* beep = nullptr;
    GameObject* rateUs = nullptr;
    // Set when this screen has handed over to the rating panel, which shows it again on closing.
    bool sm = false;
    // "Next" asks the menu scene to open on mission selection; the same process-wide flag the main
    // menu reads and clears.
    static inline bool& showLevelSelection = MenuReturn::showLevelSelection;

    // Runs each time the panel is shown; the first time, it hides the HUD and minimap and gathers
    // the scoring inputs.
    void OnEnable() override;
    // Runs once, after the first showing: plays the jingle and starts the scoring.
    void Start() override;

    Sequence SetStarRewards(int _obtainedKills, int _requiredKills, int _obtainedHeadshots,
                            int _requiredHeadshots, int _obtainedTime, int _requiredTime);
    Sequence MissionGoldReward(int amount);
    Sequence MissionCashReward(int amount);
    Sequence ShowRateUS();

    void OnClick(GameObject& pressed) override;

    int starCount() const { return starCounter; }

private:
    void Score(Image* status, Text* result, int obtained, int required);
    void LightStars();
    void StartRewards(int obtainedHeadshots);
    void CountEnded();
    void CreditResults(bool rewarded);
    void FinishRewards();
    void MakeButtonsInteractable(GameObject& under);
    bool Met(const Image* status) const;
    void Beep();
    void Next();
    void Replay();
    void Menu();

    int starCounter = 0;
    int countsRunning = 0; // reward counts still running; the results are credited when none is
    bool shown = false;
    int obtainedKills = 0;
    int obtainedHeadshots = 0;
    int obtainedTime = 0;
};

} // namespace s30
