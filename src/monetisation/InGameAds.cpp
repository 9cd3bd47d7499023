/*
 * Steps the icon slots and the card through numbered pictures and turns a tap into a store page.
 * Each step takes the following number from NextPicture, stores it and shows the picture loaded
 * for it. On a tap, the pressed object's name picks the action, while a picture picks the
 * packageId that OpenChosenGame sends to the store.
 */
#include "monetisation/InGameAds.h"

#include "monetisation/PromotionPictures.h"
#include "monetisation/StorePages.h"
#include "platform/engine/Engine.h"

namespace s30 {

void InGameAds::OnEnable() {
    if (ad) {
        EnableAds();
    }
    StartSequence(SwitchIcons());
}

void InGameAds::OnClick(GameObject& pressed) {
    // Names not listed here fall through and do nothing.
    const std::string& command = pressed.name();
    if (command == "Icon1" || command == "Icon2" || command == "Icon3" || command == "Icon4") {
        OpenIcon(pressed);
    } else if (command == "PlayNow") {
        PlayNow(pressed);
    } else if (command == "TryLater") {
        TryLater();
    }
}

void InGameAds::EnableAds() {
    if (!ad) {
        return;
    }
    // The counter advances before the picture loads, so the initial 0 brings up card 1 first.
    adId = promotion::NextPicture(adId, promotion::kPictures, 0);
    promotion::ShowPicture(ad->Child(0), promotion::LoadPicture(engine(), kCardPath, adId));
    ad->SetActive(true);
}

Sequence InGameAds::SwitchIcons() {
    for (;;) {
        // Waiting first leaves the present pictures up for a full interval after the panel is
        // shown.
        co_await WaitForSeconds{kSwitchSeconds};
        // Slot 1 alternates between pictures 1 and 2, slot 2 between 3 and 4, slot 3 runs through all.
        if (icon1) {
            icon1Id = promotion::NextPicture(icon1Id, 2, 0);
            promotion::ShowPicture(icon1, promotion::LoadPicture(engine(), kIconPath, icon1Id));
        }
        if (icon2) {
            // The 4 is the last picture and the 2 the number before the first, so 3 goes to 4 and
            // 4 wraps to 3.
            icon2Id = promotion::NextPicture(icon2Id, 4, 2);
            promotion::ShowPicture(icon2, promotion::LoadPicture(engine(), kIconPath, icon2Id));
        }
        if (icon3) {
            icon3Id = promotion::NextPicture(icon3Id, 4, 0);
            promotion::ShowPicture(icon3, promotion::LoadPicture(engine(), kIconPath, icon3Id));
        }
    }
}

void InGameAds::SetPackageId(const GameObject& pictured) {
    if (const auto entry = promotion::EntryOf(promotion::PictureName(pictured), true)) {
        packageId = promotionList[std::size_t(*entry)];
    }
}

void InGameAds::OpenIcon(const GameObject& pressed) {
    SetPackageId(pressed);
    OpenChosenGame();
}

void InGameAds::PlayNow(const GameObject& pressed) {
    // The button sits on the card's image, which carries the picture that names the game.
    if (const GameObject* card = pressed.parent()) {
        // Without a parent this is skipped, and the page of the game chosen last opens.
        SetPackageId(*card);
    }
    if (ad) {
        ad->SetActive(false);
    }
    OpenChosenGame();
}

void InGameAds::TryLater() {
    if (ad) {
        ad->SetActive(false);
    }
}

void InGameAds::OpenChosenGame() const {
    StorePages::Open(engine(), storeAddress, StorePages::kDetailsPath, packageId);
}

} // namespace s30
