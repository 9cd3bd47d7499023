#pragma once
// Builders of the two cross-promotion widgets, for the scene builders that place them: the in-game
// promotion panel (three icon slots along the bottom and a promotion card in the middle, made for
// a loading screen) and the promotion icon (one picture, sized by the spot it is put in).
//
// Both stretch over the parent they are given and take the store's address and the promotion lists
// from the run's configuration; without one the panels are laid out but open nothing. Sprites come
// from the run's asset registry.
namespace s30 {

class GameObject;
class GamePromotion;
class InGameAds;

// Which parts of the in-game promotion panel are laid out.
struct InGameAdsParts {
    bool icon1 = true;
    bool icon2 = true;
    bool icon3 = true;
    bool card = true;
};

// A child "InGameAds" of `parent` with the controller; the slots are the buttons "Icon1", "Icon3" and
// "Icon4" (named after the picture each is laid out with) and the card is "ad", holding the image
// "Card" with the buttons "PlayNow" and "TryLater". The card is laid out off: showing the panel
// brings it up.
InGameAds& BuildInGameAdsPanel(GameObject& parent, const InGameAdsParts& parts = {});

// A child "GamePromotion" of `parent` with the controller and the button "icon" showing picture 1.
GamePromotion& BuildGamePromotionIcon(GameObject& parent);

} // namespace s30
