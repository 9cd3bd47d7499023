#pragma once
// The store panel: shows both balances from the record every frame, offers the rewarded video, and
// on "Cross" returns to the panel that was shown last before it. That panel is named by the return
// flags, which every panel with a store button rewrites each time it is shown.
#include "frontend/BackKey.h"
#include "platform/ui/ClickReceiver.h"
#include "record/BalanceScreen.h"

namespace s30 {

class GameObject;

class StoreMenu : public BalanceScreen, public ClickReceiver {
public:
    bool mm = false; // main menu
    bool em = false; // exit panel
    bool ls = false; // mission selection
    bool sm = false; // settings
    bool ws = false; // armoury
    GameObject* mainMenu = nullptr;
    GameObject* exitMenu = nullptr;
    GameObject* levelSelection = nullptr;
    GameObject* settingMenu = nullptr;
    GameObject* weaponSelection = nullptr;

    // Makes exactly the given panel the one "Cross" returns to.
    void SetReturnFlags(bool _mm, bool _em, bool _ls, bool _sm, bool _ws);

    // Each time the store is shown: subscribes the rewarded-video credit.
    void OnEnable() override;
    // When the store is hidden: unsubscribes it.
    void OnDisable() override;
    // Every frame while shown: both balances from the record; the back key closes the store.
    void Update() override;

    void OnClick(GameObject& pressed) override;

private:
    void Close();

    BackKey backKey;
};

} // namespace s30
