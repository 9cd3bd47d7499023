#pragma once
// The game actions that change more than one entry of the player record. Each is one commit of the
// store (a PrefTransaction), so a run that ends at any moment leaves the action either wholly
// applied or not at all: never paid for a weapon that stays locked, never Gold credited without
// the Cash, the stars and the unlock of the same results.
#include "record/RecordKeys.h"

namespace s30 {

class PreferenceStore;

// What the results of a won mission credit to the record.
struct MissionCredit {
    int stars = 0;         // stored when better than the mission's best
    bool rewarded = false; // whether the reward count ran (it does once the kill condition is met)
    int gold = 0;          // added to Gold when rewarded
    int cash = 0;          // added to Cash when rewarded
};

namespace RecordActions {

// On an untouched record (Weapon1 "Locked"), the first weapon becomes owned and equipped.
void GiveFirstWeapon(PreferenceStore& prefs);

// An armoury purchase: the balance in `currency` (Gold or Cash) becomes `balanceLeft` and the
// weapon is unlocked.
void Purchase(PreferenceStore& prefs, RecordKeyId currency, int balanceLeft, int weapon);

// The results of the mission stored as LevelId: its best star count, the rewards, and the next
// mission unlocked when this one was the highest offered (PlayerRecord::OfferedMission).
void CreditMission(PreferenceStore& prefs, const MissionCredit& credit);

} // namespace RecordActions

} // namespace s30
