/*
 * Answers the rating panel's buttons by the pressed widget's name, then switches the panel that
 * handed over back on. Rate and Later close this panel first, while the two promoted pages leave
 * it open.
 */
#include "mission/RateMenu.h"

#include "mission/FailMenu.h"
#include "mission/SuccessMenu.h"
#include "monetisation/StorePages.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "record/PlayerRecord.h"

namespace s30 {

void RateMenu::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "Ad1") {
        OpenStorePage(ad1Game);
    } else if (command == "Ad2") {
        OpenStorePage(ad2Game);
    } else if (command == "Rate") {
        Rate();
    } else if (command == "Later") {
        Later();
    }
    ReturnToHandingPanel();
}

void RateMenu::Rate() {
    gameObject().SetActive(false);
    // The answer is recorded before the store page is opened, and without a preference store the
    // page is still opened.
    if (PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        PlayerRecord::SetRateUs(*prefs, 1);
    }
    OpenStorePage(gameId);
}

void RateMenu::Later() {
    gameObject().SetActive(false);
}

void RateMenu::OpenStorePage(const std::string& id) {
    StorePages::Open(engine(), storeAddress, StorePages::kDetailsPath, id);
}

// A panel returns only if its own flag is set; SuccessMenu sets sm once it has handed over.
void RateMenu::ReturnToHandingPanel() {
    const SuccessMenu* success = successMenu ? successMenu->GetComponent<SuccessMenu>() : nullptr;
    if (success && success->sm) {
        successMenu->SetActive(true);
    }
    const FailMenu* fail = failMenu ? failMenu->GetComponent<FailMenu>() : nullptr;
    if (fail && fail->fm) {
        failMenu->SetActive(true);
    }
}

} // namespace s30
