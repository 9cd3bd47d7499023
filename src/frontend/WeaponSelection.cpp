/*
 * Runs the armoury panel: previewing, equipping and buying weapons. A weapon button leads to
 * SetWeapon, which shows the model, prices and bars, then either equips the weapon if it is owned
 * or offers its prices. The shared weaponId holds the weapon on display, and a price button buys
 * exactly that one. After a purchase the locks are refreshed and the same weapon is selected
 * again, which takes the owned path and equips it.
 */
#include "frontend/WeaponSelection.h"

#include "frontend/FrontendNumbers.h"
#include "frontend/StoreMenu.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "record/PlayerRecord.h"
#include "record/RecordActions.h"

namespace s30 {

namespace {

void SetActive(GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// The objects grouped with a price text: its parent and the armoury panel's child just before it.
void SetPriceGroupActive(const Text* price, bool shown) {
    GameObject* parent = price ? price->gameObject().parent() : nullptr;
    if (!parent) {
        return;
    }
    parent->SetActive(shown);
    const GameObject* panel = parent->parent();
    if (!panel) {
        return;
    }
    const auto& siblings = panel->Children();
    // Starts at 1 because the first child has no sibling before it; if the price's parent is that
    // first child, only the parent is switched.
    for (std::size_t i = 1; i < siblings.size(); ++i) {
        if (siblings[i].get() == parent) {
            siblings[i - 1]->SetActive(shown);
            return;
        }
    }
}

} // namespace

std::span<const WeaponDefinition> WeaponSelection::Weapons() {
    // Entry 0 of the table is left out, so the list starts with weapon id 1.
    return std::span(kWeaponDefinitions).subspan(1);
}

const WeaponDefinition* WeaponSelection::FindWeapon(int _weaponId) {
    // Ids index the table directly, so the range is checked before the access; 0 is refused as
    // well.
    if (_weaponId < 1 || _weaponId > kArmouryWeaponCount) {
        return nullptr;
    }
    return &kWeaponDefinitions[std::size_t(_weaponId)];
}

const WeaponDefinition* WeaponSelection::FindWeapon(std::string_view _weapon) {
    for (const WeaponDefinition& weapon : Weapons()) {
        if (weapon.name() == _weapon) {
            return &weapon;
        }
    }
    return nullptr;
}

void WeaponSelection::OnEnable() {
    // These icons are hidden for as long as the armoury is shown, and OnDisable turns them back
    // on.
    for (GameObject* icon : icons) {
        SetActive(icon, false);
    }
    Subscribe();
    ShowStoredBalances();
    if (const PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        // Read before SelectById, which needs the stored id. Without a store the last displayed id
        // is used.
        weaponId = PlayerRecord::WeaponId(*prefs);
    }
    RefreshLocks();
    SelectById(weaponId);
    if (StoreMenu* store = shop ? shop->GetComponent<StoreMenu>() : nullptr) {
        // Only the armoury flag is set, so closing the store leads back to this panel.
        store->SetReturnFlags(false, false, false, false, true);
    }
    backKey.Reset();
}

void WeaponSelection::OnDisable() {
    for (GameObject* icon : icons) {
        SetActive(icon, true);
    }
    Unsubscribe();
}

void WeaponSelection::Update() {
    if (const PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        // Unlock takes the balance from the shown text, so keeping the cash text current also
        // keeps the purchase check current.
        UpdateCash(PlayerRecord::Cash(*prefs));
    }
    if (backKey.Tapped(engine())) {
        Leave(mainMenu);
    }
}

void WeaponSelection::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    // The pressed object's name doubles as the weapon's name. Weapons are tried first, so a weapon
    // named like one of the commands below would hide that command.
    if (FindWeapon(command)) {
        SetWeapon(command);
    } else if (command == "GoldPrice") {
        UnlockWithGold();
    } else if (command == "CashPrice") {
        UnlockWithCash();
    } else if (command == "Get") {
        Leave(shop);
    } else if (command == "Cross") {
        Leave(mainMenu);
    } else if (command == "GetReward") {
        GetReward();
    }
}

void WeaponSelection::SetWeapon(std::string_view _weapon) {
    // All models go off first so that at most the chosen one is left showing.
    HideModels();
    // Stays at zero for a name that is not in the table, which leaves every bar dark.
    std::array<int, 5> counts{};
    if (const WeaponDefinition* weapon = FindWeapon(_weapon)) {
        weaponId = weapon->id;
        // Ids start at 1 and the models at 0. A weapon without a model slot still gets its prices
        // and bars.
        if (std::size_t(weaponId - 1) < weapons.size()) {
            SetActive(weapons[std::size_t(weaponId - 1)], true);
        }
        if (weaponGoldPrice) {
            weaponGoldPrice->text = std::to_string(weapon->prices.gold);
        }
        if (weaponCashPrice) {
            weaponCashPrice->text = std::to_string(weapon->prices.cash);
        }
        counts = weapon->bars;
    }
    ShowBars(counts);
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    // Ownership is looked up by weaponId, so this must come after the assignment above.
    if (prefs && PlayerRecord::WeaponOwned(*prefs, weaponId)) {
        Equip();
        ShowPriceGroup(false);
    } else {
        // Only a preview: the equipped tag stays on the weapon that is equipped.
        ShowPriceGroup(true);
    }
}

void WeaponSelection::UnlockWithGold() {
    Unlock(gold, weaponGoldPrice, RecordKeyId::Gold);
}

void WeaponSelection::UnlockWithCash() {
    Unlock(cash, weaponCashPrice, RecordKeyId::Cash);
}

// Both currencies share this path and differ only in the texts and record key passed in. With 500
// shown and a price of 300, 200 is displayed and handed to Purchase; a price of exactly 500 also
// goes through and leaves 0.
void WeaponSelection::Unlock(Text* balanceText, Text* priceText, RecordKeyId currency) {
    PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs || !balanceText || !priceText) {
        return;
    }
    // The shown balance is what is compared and debited; a text that is not a number buys nothing.
    const auto price = FrontendNumbers::ParseWhole(priceText->text);
    const auto balance = FrontendNumbers::ParseWhole(balanceText->text);
    if (!price || !balance) {
        return;
    }
    // Too little money opens the store and leaves the balance text and the record unchanged.
    if (*price > *balance) {
        Leave(shop);
        return;
    }
    const auto left = FrontendNumbers::Subtract(*balance, *price);
    // Tested before anything is written, so a failed subtraction leaves the balance as it was.
    if (!left) {
        return;
    }
    balanceText->text = std::to_string(*left);
    // Read back from the text just written, so the record receives the number the player sees.
    const int stored = FrontendNumbers::ParseWhole(balanceText->text).value_or(*left);
    // The third argument is the balance that remains, not the price.
    RecordActions::Purchase(*prefs, currency, stored, weaponId);
    RefreshLocks();
    SelectById(weaponId);
}

void WeaponSelection::RefreshLocks() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (!prefs) {
        return;
    }
    // Locks are only ever taken off: the scene lays every one out shown.
    for (std::size_t n = 1; n <= weapons.size() && n <= weaponLocks.size(); ++n) {
        // Weapon ids count from 1, and the loop ends with the shorter of the two arrays.
        if (PlayerRecord::WeaponOwned(*prefs, int(n))) {
            SetActive(weaponLocks[n - 1], false);
        }
    }
}

void WeaponSelection::SelectById(int _weaponId) {
    // An id outside the table selects nothing and leaves the armoury as it was.
    if (const WeaponDefinition* weapon = FindWeapon(_weaponId)) {
        SetWeapon(weapon->name());
    }
}

void WeaponSelection::ShowBars(const std::array<int, 5>& counts) {
    for (std::size_t row = 0; row < weaponDetails.size(); ++row) {
        if (!weaponDetails[row]) {
            continue;
        }
        const GameObject& detail = weaponDetails[row]->gameObject();
        // Rows past the rated ones have no count, and the row test keeps counts from being read
        // out of range.
        const int lit = row < kRatedRows ? counts[row] : 0;
        for (int slot = 0; slot < kBarsPerRow; ++slot) {
            GameObject* barSlot = detail.Child(std::size_t(slot));
            // A count of 3 lights slots 0, 1 and 2. The slot's first child is switched, not the
            // slot itself.
            SetActive(barSlot ? barSlot->Child(0) : nullptr, slot < lit);
        }
    }
}

void WeaponSelection::ShowPriceGroup(bool shown) {
    SetPriceGroupActive(weaponGoldPrice, shown);
    SetPriceGroupActive(weaponCashPrice, shown);
}

void WeaponSelection::Equip() {
    if (PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        // Reached from SetWeapon only for an owned weapon, so a preview never changes the stored
        // id.
        PlayerRecord::SetWeaponId(*prefs, weaponId);
    }
    for (std::size_t j = 1; j <= equippedTags.size(); ++j) {
        SetActive(equippedTags[j - 1], int(j) == weaponId);
    }
}

void WeaponSelection::Leave(GameObject* panel) {
    gameObject().SetActive(false);
    // Models may lie outside the panel, so they are hidden on every way out.
    HideModels();
    // A null panel is allowed: the armoury closes and nothing is opened in its place.
    SetActive(panel, true);
}

void WeaponSelection::HideModels() {
    for (GameObject* model : weapons) {
        SetActive(model, false);
    }
}

} // namespace s30
