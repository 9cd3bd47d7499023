#include "record/RecordActions.h"

#include "platform/prefs/PrefTransaction.h"
#include "record/PlayerRecord.h"

namespace s30::RecordActions {

void GiveFirstWeapon(PreferenceStore& prefs) {
    if (PlayerRecord::WeaponState(prefs, 1) != record::kLocked) {
        return; // any other text, owned or not, stays
    }
    PrefTransaction action(prefs);
    PlayerRecord::UnlockWeapon(prefs, 1);
    PlayerRecord::SetWeaponId(prefs, 1);
}

void Purchase(PreferenceStore& prefs, RecordKeyId currency, int balanceLeft, int weapon) {
    PrefTransaction action(prefs);
    if (currency == RecordKeyId::Gold) {
        PlayerRecord::SetGold(prefs, balanceLeft);
    } else {
        PlayerRecord::SetCash(prefs, balanceLeft);
    }
    PlayerRecord::UnlockWeapon(prefs, weapon);
}

void CreditMission(PreferenceStore& prefs, const MissionCredit& credit) {
    PrefTransaction action(prefs);
    const std::optional<MissionNumber> mission = PlayerRecord::LevelId(prefs);
    const int levelId = mission ? mission->value() : 0;
    if (mission && PlayerRecord::Stars(prefs, levelId) < credit.stars) {
        PlayerRecord::SetStars(prefs, levelId, credit.stars);
    }
    if (credit.rewarded) {
        PlayerRecord::AddGold(prefs, credit.gold);
        PlayerRecord::AddCash(prefs, credit.cash);
    }
    // Measured against the mission as offered, so a damaged count below 1 (which offers mission 1)
    // still opens mission 2; a count already past the offered mission is kept.
    const int unlocked = PlayerRecord::UnlockedLevels(prefs);
    const int offered = PlayerRecord::OfferedMission(unlocked);
    if (mission && levelId == offered && offered + 1 > unlocked) {
        PlayerRecord::SetUnlockedLevels(prefs, offered + 1);
    }
}

} // namespace s30::RecordActions
