#pragma once
// The weapon armoury: the weapons on sale (rows 1 on of the weapon definitions) with their ratings,
// prices, locks and the equipped tag.
// Selecting an owned weapon equips it at once; a locked one is only previewed with its prices.
// Buying compares the price with the balance shown in the balance text and debits that number, so
// a rewarded video credited a moment ago can be spent straight away. A purchase the balance does
// not cover opens the store, which returns here.
//
// Layout the code relies on: each detail row has five bar slots as its first children, each slot
// holding its lit bar as child 0; each price text's parent is a direct child of the armoury panel,
// grouped with the child just before it.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "frontend/BackKey.h"
#include "platform/fps/WeaponDefinitions.h"
#include "platform/ui/ClickReceiver.h"
#include "record/BalanceScreen.h"
#include "record/RecordKeys.h"

namespace s30 {

class GameObject;
class Image;
class Text;

class WeaponSelection : public BalanceScreen, public ClickReceiver {
public:
    static constexpr int kBarsPerRow = 5;
    static constexpr std::size_t kRatedRows = 5;

    // The weapons on sale, in the armoury's numbering; a weapon's name is also its button's command.
    static std::span<const WeaponDefinition> Weapons();
    // The weapon on sale with this id or exact name, or null.
    static const WeaponDefinition* FindWeapon(int _weaponId);
    static const WeaponDefinition* FindWeapon(std::string_view _weapon);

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
