#pragma once
// What the six balance screens (main menu, mission selection, armoury, settings, store, exit) share:
// the `gold` and `cash` texts, the rewarded-video credit of 500 Cash and its subscription to
// AdsManager.RewardedAdReward, and the "GetReward" command. A screen controller derives from this
// and calls the pieces from its own hooks in its own order (for example ShowStoredBalances, then
// Subscribe when shown; Unsubscribe when hidden).
//
// Invariants: the subscriber is the pairing of this screen and its GetCashReward, so Unsubscribe
// removes exactly what Subscribe added; a screen destroyed while still subscribed takes its
// entries out of the process-wide event, which would otherwise call into a destroyed object.
#include "platform/engine/Component.h"

namespace s30 {

class PreferenceStore;
class Text;

class BalanceScreen : public Component {
public:
    static constexpr int kRewardCash = 500;

    Text* gold = nullptr;
    Text* cash = nullptr;

    BalanceScreen() = default;
    BalanceScreen(const BalanceScreen& other) : Component(other), gold(other.gold), cash(other.cash) {}
    BalanceScreen& operator=(const BalanceScreen&) = delete;
    ~BalanceScreen() override;

    // Write the texts as decimal integers without grouping.
    void UpdateGold(int _gold);
    void UpdateCash(int _cash);
    // UpdateGold and UpdateCash with the stored balances; without a record the texts stay as they are.
    void ShowStoredBalances();
    // The credit: Cash + 500 stored, then the `cash` text set to Cash as read back.
    void GetCashReward();

    void Subscribe();
    void Unsubscribe();

    // The "GetReward" command: a rewarded video if one is available.
    void GetReward();

private:
    PreferenceStore* Prefs() const;
};

} // namespace s30
