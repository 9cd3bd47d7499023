// Each game action that changes several record entries is one commit of the store, and leaves the
// record as the action says.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "platform/prefs/MemoryPreferenceStore.h"
#include "record/PlayerRecord.h"
#include "record/RecordActions.h"

namespace s30 {
namespace {

using P = PlayerRecord;

// One row of the table: before prepares the record, action is the call under test, and read sums
// up the result as text to compare with expected.
struct ActionCase {
    const char* what;
    std::function<void(PreferenceStore&)> before;
    std::function<void(PreferenceStore&)> action;
    std::function<std::string(const PreferenceStore&)> read;
    std::string expected;
    uint64_t commits; // made by the action
};

// Puts the entries a mission result touches into one line, so a case also fails when an entry that
// should stay put has changed. Without a valid LevelId the stars read as 0.
std::string Results(const PreferenceStore& s) {
    const std::optional<MissionNumber> mission = P::LevelId(s);
    return "stars " + std::to_string(mission ? P::Stars(s, mission->value()) : 0) + " gold " +
           std::to_string(P::Gold(s)) + " cash " + std::to_string(P::Cash(s)) + " unlocked " +
           std::to_string(P::UnlockedLevels(s));
}

// The number given to Purchase is the balance to store and not a price: Gold 900 with 150 passed
// ends at 150. Actions write two or more entries but may commit once, so a kill cannot leave half
// of one behind.
TEST(RecordActionsTest, EachActionIsOneCommitAndStoresWhatItSays) {
    const auto none = [](PreferenceStore&) {};
    const ActionCase cases[] = {
        {"first weapon on an untouched record", none, RecordActions::GiveFirstWeapon,
         [](auto& s) { return P::WeaponState(s, 1) + " " + std::to_string(P::WeaponId(s)); }, "Unlocked 1",
         1},
        {"first weapon on a record that holds another text",
         [](auto& s) {
             // Any text already stored for Weapon1, even one the game does not know, stops the
             // gift. The action then writes nothing and the commit count stays at 0.
             s.SetString("Weapon1", "Sold");
             P::SetWeaponId(s, 3);
         },
         RecordActions::GiveFirstWeapon,
         [](auto& s) { return P::WeaponState(s, 1) + " " + std::to_string(P::WeaponId(s)); }, "Sold 3", 0},
        {"purchase with Gold", [](auto& s) { P::SetGold(s, 900); },
         [](auto& s) { RecordActions::Purchase(s, RecordKeyId::Gold, 150, 4); },
         [](auto& s) { return std::to_string(P::Gold(s)) + " " + P::WeaponState(s, 4); }, "150 Unlocked", 1},
        {"purchase with Cash", [](auto& s) { P::SetCash(s, 9000); },
         [](auto& s) { RecordActions::Purchase(s, RecordKeyId::Cash, 500, 6); },
         [](auto& s) { return std::to_string(P::Cash(s)) + " " + P::WeaponState(s, 6); }, "500 Unlocked", 1},
        {"results of the highest unlocked mission",
         [](auto& s) {
             P::SetUnlockedLevels(s, 7);
             s.SetInt("LevelId", 7);
             P::SetGold(s, 10);
             P::SetCash(s, 20);
         },
         [](auto& s) {
             // Gold goes from 10 to 140 and Cash from 20 to 1320. Mission 7 was the highest
             // unlocked, so the count moves to 8.
             RecordActions::CreditMission(s, {3, true, 130, 1300});
         },
         Results, "stars 3 gold 140 cash 1320 unlocked 8", 1},
        {"results of an earlier mission keep the better stars",
         [](auto& s) {
             P::SetUnlockedLevels(s, 7);
             s.SetInt("LevelId", 3);
             P::SetStars(s, 3, 3);
         },
         [](auto& s) {
             // One star is below the stored three, so three stay. The reward is still paid, and
             // the count stays at 7 because mission 3 is not the highest.
             RecordActions::CreditMission(s, {1, true, 100, 1000});
         },
         Results, "stars 3 gold 100 cash 1000 unlocked 7", 1},
        {"results without the kill condition credit no reward", [](auto& s) { s.SetInt("LevelId", 1); },
         [](auto& s) {
             // The false flag holds back only the Gold and Cash; the stars are stored and mission
             // 2 is unlocked all the same.
             RecordActions::CreditMission(s, {2, false, 130, 1300});
         },
         Results, "stars 2 gold 0 cash 0 unlocked 2", 1},
        {"a damaged count below 1 offers mission 1, whose results unlock mission 2",
         [](auto& s) {
             // Adding one to the stored -4 would give -3 and leave the player stuck, so the count
             // is taken as 1 before mission 1 raises it to 2.
             P::SetUnlockedLevels(s, -4);
             s.SetInt("LevelId", 1);
         },
         [](auto& s) {
             RecordActions::CreditMission(s, {1, true, 100, 1000});
         },
         Results, "stars 1 gold 100 cash 1000 unlocked 2", 1},
        {"a count past the last mission is never lowered by winning it again",
         [](auto& s) {
             // Mission 30 is the last, and winning it must leave the 40 as it is and not pull it
             // down to 30 or 31.
             P::SetUnlockedLevels(s, 40);
             s.SetInt("LevelId", 30);
         },
         [](auto& s) {
             RecordActions::CreditMission(s, {1, true, 100, 1000});
         },
         Results, "stars 1 gold 100 cash 1000 unlocked 40", 1},
        {"results at the limits saturate and unlock no further",
         [](auto& s) {
             P::SetUnlockedLevels(s, INT_MAX);
             // Written with SetInt because SetLevelId takes a MissionNumber. Gold would pass the
             // limit by 125 and the unlocked count by 1, so both stay at INT_MAX, while Cash has
             // room for its 1300.
             s.SetInt("LevelId", INT_MAX);
             P::SetGold(s, INT_MAX - 5);
         },
         [](auto& s) {
             RecordActions::CreditMission(s, {3, true, 130, 1300});
         },
         Results, "stars 0 gold 2147483647 cash 1300 unlocked 2147483647", 1},
    };
    for (const ActionCase& c : cases) {
        MemoryPreferenceStore prefs;
        c.before(prefs);
        // The preparing writes commit as well, so the count is taken after them and only the
        // difference belongs to the action.
        const uint64_t before = prefs.Commits();
        c.action(prefs);
        EXPECT_EQ(prefs.Commits() - before, c.commits) << c.what;
        EXPECT_EQ(c.read(prefs), c.expected) << c.what;
    }
}

} // namespace
} // namespace s30
