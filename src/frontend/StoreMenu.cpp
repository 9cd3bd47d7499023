/*
 * Shows the stored gold and cash while the panel is up, then hands over to the panel named by the
 * return flags. The cross button and the back key both end in Close, which uses whatever
 * SetReturnFlags last wrote, so the flags must be set before the player leaves.
 */
#include "frontend/StoreMenu.h"

#include "platform/engine/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "record/PlayerRecord.h"

namespace s30 {

void StoreMenu::SetReturnFlags(bool _mm, bool _em, bool _ls, bool _sm, bool _ws) {
    mm = _mm;
    em = _em;
    ls = _ls;
    sm = _sm;
    ws = _ws;
}

void StoreMenu::OnEnable() {
    backKey.Reset();
    Subscribe();
}

void StoreMenu::OnDisable() {
    Unsubscribe();
}

void StoreMenu::Update() {
    if (const PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        // Written directly rather than through UpdateGold/UpdateCash, as the store always has.
        if (gold) {
            gold->text = std::to_string(PlayerRecord::Gold(*prefs));
        }
        if (cash) {
            cash->text = std::to_string(PlayerRecord::Cash(*prefs));
        }
    }
    if (backKey.Tapped(engine())) {
        Close();
    }
}

void StoreMenu::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "Cross") {
        Close();
    } else if (command == "GetReward") {
        GetReward();
    }
}

void StoreMenu::Close() {
    gameObject().SetActive(false);
    struct Return {
        bool flag;
        GameObject* panel;
    };
    // Row order is the precedence: with both mm and ws set, mainMenu is the panel shown.
    const Return returns[] = {
        {mm, mainMenu}, {em, exitMenu}, {ls, levelSelection}, {sm, settingMenu}, {ws, weaponSelection}};
    // The first flag set wins; with none set the store just closes.
    for (const Return& r : returns) {
        if (r.flag) {
            if (r.panel) {
                r.panel->SetActive(true);
            }
            // A set flag ends the search even if its panel is null, so no later row is tried.
            return;
        }
    }
}

} // namespace s30
