#pragma once
// The mission selection screen: pages of five mission buttons with lock covers, selection marks and
// earned stars, the star total out of three a mission, and the selected mission's briefing,
// conditions and rewards. Applying a mission (SetLevelTerms) also publishes its terms as the current mission
// terms, the process-wide values the results screen scores against. The objective is typed out at ten
// characters a second with a click per character while Sound is "On".
//
// Layout the code relies on: child p - 1 of levelSets is page p; a page's children are its five
// level buttons in mission order, each named by its mission number, with the lock cover as child 0,
// the selection mark as child 1 and the three star slots as children 2 to 4.
#include <string>
#include <vector>

#include "campaign/MissionTable.h"
#include "frontend/BackKey.h"
#include "frontend/FrontendNumbers.h"
#include "platform/assets/SoundData.h"
#include "platform/ui/ClickReceiver.h"
#include "record/BalanceScreen.h"

namespace s30 {

class AudioSource;
class Button;
class GameObject;
class Text;

class LevelSelection : public BalanceScreen, public ClickReceiver {
public:
    static constexpr int kPageCount =
        (kMissionCount + FrontendNumbers::kMissionsPerPage - 1) / FrontendNumbers::kMissionsPerPage;
    static constexpr double kTypePeriod = 0.1;
    static constexpr const char* kGoldStarPath = "Graphics/GameMenu/GoldStar";

    // The current mission terms: the last mission applied, for the results screen of the mission.
    static int missionGoldReward;
    static int missionCashReward;
    static int missionStar1Condition; // kills
    static int missionStar2Condition; // headshots
    static int missionStar3Condition; // seconds left

    GameObject* mainMenu = nullptr;
    GameObject* shop = nullptr;
    Text* stars = nullptr;
    std::vector<GameObject*> levelSets;
    GameObject* leftArrow = nullptr;
    GameObject* rightArrow = nullptr;
    Text* levelNumber = nullptr;
    Text* goldReward = nullptr;
    Text* cashReward = nullptr;
    AudioSource* audioSource = nullptr;
    const SoundData* audioClip = nullptr;
    Text* levelObjective = nullptr;
    Text* star1Condition = nullptr;
    Text* star2Condition = nullptr;
    Text* star3Condition = nullptr;
    Button* play = nullptr;
    GameObject* loading = nullptr;

    // Each time the panel is shown: time scale 1, balances, star total, credit subscribed, the
    // highest unlocked mission selected, and the store returns here.
    void OnEnable() override;
    // When the panel is hidden: unsubscribes the credit.
    void OnDisable() override;
    // Every frame while shown: the paging arrows follow the page in view; the back key does what
    // "Cross" does.
    void Update() override;

    // Shows mission `_levelId` and makes its terms the current ones; a number that names no mission
    // changes nothing.
    void SetLevelTerms(int _levelId);
    // Makes `mission`'s terms the current ones: the one writer of the current mission terms.
    static void PublishTerms(const Mission& mission);
    // Selects the highest unlocked mission: unlocks and paints the pages up to its page.
    void SetDefaultLevel(int _unlockedLevels);
    // A tap on a level button: applies its terms, and selects it when it is not locked.
    void OnLevel(GameObject& _transform);
    // One step of the briefing typewriter.
    void TypeText();

    void OnClick(GameObject& pressed) override;

    int PageInView() const { return arrowIndex; }

private:
    void ShowStarTotal();
    void PaintStars(GameObject& levelButton);
    void Select(GameObject& levelButton, int mission);
    void PageRight();
    void PagePlay(int page, const char* clip);
    void PageLeft();
    void StartMission();
    void Leave(GameObject* panel);
    static void SetActiveIfChanged(GameObject* object, bool wanted);
    GameObject* Page(int page) const;

    int arrowIndex = 1;
    std::string objectiveText;
    BackKey backKey;
};

} // namespace s30
