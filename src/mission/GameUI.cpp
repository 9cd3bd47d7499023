/*
 * Fills the mission HUD and keeps the kill count in the targets text itself. Start writes the
 * first values and starts the clock; Update refreshes ammunition and health each frame, while
 * targets and time change only on a kill or a tick. Pausing stops time and opens the pause panel,
 * with or without an ad request. The touch handlers only store flags for others to read.
 */
#include "mission/GameUI.h"

#include <string>

#include "mission/HudText.h"
#include "mission/LevelManager.h"
#include "monetisation/AdsManager.h"
#include "platform/engine/Engine.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/fps/WeaponInventory.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace s30 {

namespace {
constexpr const char* kClock = "UpdateTime";
} // namespace

void GameUI::Start() {
    LevelTargets();
    PlayerHealth();
    LevelTime(levelManager ? levelManager->CurrentMission() : MissionNumber::First());
}

void GameUI::Update() {
    BulletsCounter();
    PlayerHealth();
}

void GameUI::OnDisable() {
    if (reward && reward->gameObject().activeSelf()) {
        HideReward();
    }
}

void GameUI::LevelTargets() {
    const GameObject* group = levelManager ? levelManager->CurrentGroup() : nullptr;
    const std::size_t count = group ? group->ChildCount() : 0;
    if (targets) {
        targets->text = "0/" + std::to_string(count);
    }
}

void GameUI::LevelTime(MissionNumber _levelId) {
    if (!time) {
        return;
    }
    const int limit = _levelId.row().timeLimitSeconds;
    time->text = HudText::Time(limit / 60, limit % 60);
    // A limit of 150 gives 2 and 30. Both are read back from the text, so the clock counts from
    // what is displayed.
    minutes = HudText::Before(time->text, ':').value_or(0);
    seconds = HudText::After(time->text, ':').value_or(0);
    InvokeRepeating(kClock, 1.0, 1.0, [this] { UpdateTime(); });
}

void GameUI::UpdateTime() {
    // Borrows a minute before counting down: 2:00 becomes 1 and 60, then 1:59.
    if (seconds == 0) {
        --minutes;
        seconds = 60;
    }
    --seconds;
    if (time) {
        time->text = HudText::Time(minutes, seconds);
    }
    // Compares the text, so it depends on the format HudText::Time writes. Ticking on past zero
    // would take the minutes negative.
    if (!time || time->text == "0:00") {
        CancelInvoke(kClock);
    }
}

void GameUI::BulletsCounter() {
    if (bullets && weaponInventory) {
        bullets->text = std::to_string(weaponInventory->magazineRounds()) + "/" +
                        std::to_string(weaponInventory->spareAmmunition());
    }
}

void GameUI::PlayerHealth() {
    if (!playerComponent) {
        return;
    }
    const int h = HudText::RoundedHealth(playerComponent->hitPoints);
    if (healthText) {
        healthText->text = std::to_string(h) + "%";
    }
    if (healthImage) {
        // Uses the rounded value, so bar and percentage agree: 75 gives a width scale of 0.75.
        healthImage->transform.localScale = {1.0f - (kFullHealth - float(h)) / kFullHealth, 1.0f, 1.0f};
    }
}

void GameUI::TargetsCounter() {
    if (!targets) {
        return;
    }
    // "3/7" is split at the slash and written back as "4/7". The total is copied unchanged, and
    // the count is not capped at it.
    const std::string& text = targets->text;
    const int killed = HudText::Before(text, '/').value_or(0);
    const auto slash = text.find('/');
    const std::string rest = slash == std::string::npos ? std::string() : text.substr(slash + 1);
    targets->text = std::to_string(killed + 1) + "/" + rest;
}

void GameUI::ShowTargetReward() {
    if (!reward) {
        return;
    }
    reward->gameObject().SetActive(true);
    StartSequence(WaitForAnimation(kRewardSeconds));
}

Sequence GameUI::WaitForAnimation(float _waitTime) {
    co_await WaitForSeconds{_waitTime};
    HideReward();
}

void GameUI::HideReward() {
    if (!reward) {
        return;
    }
    reward->gameObject().SetActive(false);
    if (auto* rect = reward->gameObject().GetComponent<RectTransform>()) {
        // Clears any offset the text picked up while shown, so the next reward starts at its
        // anchor.
        rect->anchoredPosition = {0.0f, 0.0f};
    }
}

void GameUI::OnClick(GameObject& pressed) {
    if (pressed.name() == "Pause") {
        Pause();
    }
}

void GameUI::Pause() {
    OpenPausePanel();
    AdsManager::ShowInterstitialAd(engine());
}

void GameUI::PauseWithoutAd() {
    OpenPausePanel();
}

void GameUI::OpenPausePanel() {
    engine().SetTimeScale(0.0f);
    if (pause) {
        pause->SetActive(true);
    }
}

void GameUI::OnFire(bool _doFire) {
    doFire = _doFire;
}

void GameUI::OnWeapon(bool _switchWeapon) {
    switchWeapon = _switchWeapon;
}

void GameUI::OnZoom() {
    // Each call flips the flag, so one press must make exactly one call; the hold buttons pass
    // their state instead.
    doZoom = !doZoom;
}

void GameUI::OnJump(bool _doJump) {
    doJump = _doJump;
}

void GameUI::OnSprint() {
    doSprint = !doSprint;
}

void GameUI::OnCrouch(bool _doCrouch) {
    doCrouch = _doCrouch;
}

} // namespace s30
