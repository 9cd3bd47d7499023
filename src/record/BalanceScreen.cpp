/*
 * Shows the stored gold and cash and credits a rewarded ad. Subscribe puts a callback into the
 * static ad event and GetReward asks for the ad; when the event fires, the callback adds the cash
 * to the record and refreshes the text.
 */
#include "record/BalanceScreen.h"

#include <string>

#include "monetisation/AdsManager.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {
constexpr const char* kHandler = "GetCashReward";
} // namespace

BalanceScreen::~BalanceScreen() {
    // Repeats until Remove returns false, because a screen that subscribed more than once has
    // several entries. The entry passed needs no callback: the screen and kHandler identify the
    // subscriber.
    while (AdsManager::RewardedAdReward.Remove(AdReward{this, kHandler, nullptr})) {
    }
}

PreferenceStore* BalanceScreen::Prefs() const {
    return engine().Get<PreferenceStore>();
}

void BalanceScreen::UpdateGold(int _gold) {
    if (gold) {
        gold->text = std::to_string(_gold);
    }
}

void BalanceScreen::UpdateCash(int _cash) {
    if (cash) {
        cash->text = std::to_string(_cash);
    }
}

void BalanceScreen::ShowStoredBalances() {
    if (const PreferenceStore* prefs = Prefs()) {
        UpdateGold(PlayerRecord::Gold(*prefs));
        UpdateCash(PlayerRecord::Cash(*prefs));
    }
}

void BalanceScreen::GetCashReward() {
    PreferenceStore* prefs = Prefs();
    // Without a store nothing is credited, and the text keeps its old figure.
    if (!prefs) {
        return;
    }
    PlayerRecord::AddCash(*prefs, kRewardCash);
    UpdateCash(PlayerRecord::Cash(*prefs));
}

void BalanceScreen::Subscribe() {
    AdsManager::RewardedAdReward.Add(AdReward{this, kHandler, [this] { GetCashReward(); }});
}

void BalanceScreen::Unsubscribe() {
    AdsManager::RewardedAdReward.Remove(AdReward{this, kHandler, nullptr});
}

void BalanceScreen::GetReward() {
    AdsManager::ShowRewardedAd(engine());
}

} // namespace s30
