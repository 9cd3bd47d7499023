#include "monetisation/GamePromotion.h"

#include "monetisation/PromotionPictures.h"
#include "monetisation/StorePages.h"
#include "platform/engine/Engine.h"

namespace s30 {

void GamePromotion::OnEnable() {
    StartSequence(WaitForNextIcon(kStepSeconds));
}

void GamePromotion::OnClick(GameObject& pressed) {
    OpenPictured(pressed);
}

Sequence GamePromotion::WaitForNextIcon(float _time) {
    for (;;) {
        co_await WaitForSeconds{_time};
        iconId = promotion::NextPicture(iconId, promotion::kPictures, 0);
        promotion::ShowPicture(icon, promotion::LoadPicture(engine(), kIconPath, iconId));
        _time = kStepSeconds;
    }
}

void GamePromotion::OpenPictured(const GameObject& pressed) {
    if (const auto entry = promotion::EntryOf(promotion::PictureName(pressed), false)) {
        packageId = iconPromotionList[std::size_t(*entry)];
    }
    // An unknown picture still opens a page: the game chosen last, or the store with an empty id.
    StorePages::Open(engine(), storeAddress, StorePages::kDetailsPath, packageId);
}

} // namespace s30
