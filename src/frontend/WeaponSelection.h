#pragma once
// The weapon armoury: the six weapons with their ratings, prices, locks and the equipped tag.
// Selecting an owned weapon equips it at once; a locked one is only previewed with its prices.
// Buying compares the price with the balance shown in the balance text and debits that number, so
// a rewarded video credited a moment ago can be spent straight away. A purchase the balance does
// not cover opens the store, which returns here.
//
// Layout the code relies on: each detail row has five bar slots as its first children, each slot
// holding its lit bar as child 0; each price text's parent is a direct child of the armoury panel,
// grouped with the child just before it.
#include <array>
#include <string_view>
#include <vector>

#include "frontend/BackKey.h"
#include "platform/ui/ClickReceiver.h"
#include "record/BalanceScreen.h"
#include "record/RecordKeys.h"

namespace s30 {

class GameObject;
class Image;
class Text;

struct ArmouryWeapon {
    int id = 0;
    std::string_view name; // also the command of its button
    std::string_view goldPrice;
    std::string_view cashPrice;
    std::array<int, 5> bars{}; // lit bars of detail rows 1 to 5
};

class WeaponSelection : public BalanceScreen, public ClickReceiver {
public:
    static constexpr int kWeaponCount = 6;
    static constexpr int kBarsPerRow = 5;
    static constexpr std::size_t kRatedRows = 5;
    static const std::array<ArmouryWeapon, kWeaponCount> kWeapons;

    // The weapon with this id (1 to 6) or exact name, or null.
    static const ArmouryWeapon* FindWeapon(int _weaponId);
    static const ArmouryWeapon* FindWeapon(std::string_view _weapon);

    std::vector<GameObject*> icons;
    GameObject* mainMenu = nullptr;
    GameObject* shop = nullptr;
    std::vector<GameObject*> weapons;
    std::vector<Image*> weaponDetails;
    Text* weaponGoldPrice = nullptr;
    Text* weaponCashPrice = nullptr;
    std::vector<GameObject*> weaponLocks;
    std::vector<GameObject*> equippedTags;

    // Each time the armoury is shown: icons hidden, credit subscribed, balances, locks refreshed,
    // the equipped weapon selected, and the store returns here.
    void OnEnable() override;
    // When the armoury is hidden: icons shown again, credit unsubscribed.
    void OnDisable() override;
    // Every frame while shown: the Cash text from the record; the back key does what "Cross" does.
    void Update() override;

    void SetWeapon(std::string_view _weapon);
    void UnlockWithGold();
    void UnlockWithCash();

    void OnClick(GameObject& pressed) override;

    int SelectedWeapon() const { return weaponId; }

private:
    void RefreshLocks();
    void SelectById(int _weaponId);
    void ShowBars(const std::array<int, 5>& counts);
    void ShowPriceGroup(bool shown);
    void Equip();
    void Unlock(Text* balance, Text* price, RecordKeyId currency);
    void Leave(GameObject* panel);
    void HideModels();

    int weaponId = 1;
    BackKey backKey;
};

} // namespace s30
