/*
 * Runs the failed-mission panel. OnEnable clears the HUD, Start plays the sound and either begins
 * the delayed hand-over to the rating panel or stops time, and OnClick picks the scene to load
 * from the pressed button's name.
 */
#include "mission/FailMenu.h"

#include <string>

#include "mission/MissionPanels.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace s30 {

void FailMenu::OnEnable() {
    // The panel can be shown again after the rating panel closes; the HUD is hidden only the first
    // time.
    if (!shown) {
        shown = true;
        MissionPanels::HideHud(engine());
    }
}

void FailMenu::Start() {
    if (MissionPanels::SoundOn(engine())) {
        if (auto* source = gameObject().GetComponent<AudioSource>()) {
            source->Play();
        }
    }
    if (MissionPanels::RatingDue(engine())) {
        StartSequence(ShowRateUS());
    } else {
        engine().SetTimeScale(0.0f);
    }
}

Sequence FailMenu::ShowRateUS() {
    co_await WaitForSeconds{kRatingDelay};
    // Switching this panel off cancels the sequence only at its next wait, so the flag is still set.
    MissionPanels::HandOverToRating(engine(), gameObject(), rateUs);
    fm = true;
}

void FailMenu::OnClick(GameObject& pressed) {
    const std::string& command = pressed.name();
    if (command == "Replay") {
        Replay();
    } else if (command == "Menu") {
        Menu();
    }
}

void FailMenu::Replay() {
    // Start may have stopped time, and the replay must not begin frozen.
    engine().SetTimeScale(1.0f);
    MissionPanels::LoadRelative(engine(), 0);
}

void FailMenu::Menu() {
    MissionPanels::LoadRelative(engine(), -1);
}

} // namespace s30
