/*
 * Turns the player's hits and health and the headshot count into short-lived HUD effects. Update
 * compares two counters with the values it last saw to notice new events, restarts the matching
 * timers, then runs them down and works out the opacities. PlaceArc comes last, so it uses the arc
 * timer already updated this frame.
 */
#include "mission/CombatFeedback.h"

#include <algorithm>
#include <cmath>

#include "mission/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace s30 {

namespace {

// How fast the vignette follows the health, per second.
constexpr float kPainEase = 5.0f;
constexpr float kFlashFade = 2.5f; // a hit's flash is gone in 1 / this seconds at most

void Show(GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

} // namespace

// Takes the current counts as the baseline, so earlier hits and headshots set nothing off.
void CombatFeedback::Start() {
    hitsSeen = player ? player->hitsTaken() : 0;
    headshotsSeen = LevelManager::headshotsCounter;
}

void CombatFeedback::Update() {
    const float dt = engine().deltaTime();
    if (!player) {
        return;
    }
    // The counter is only tested for change, so several hits in one frame give a single kick and
    // flash.
    if (player->hitsTaken() != hitsSeen) {
        hitsSeen = player->hitsTaken();
        arcShownFor = kArcSeconds;
        flash = std::min(flash + kHitFlash, 1.0f);
        if (look) {
            const float side = engine().Random(RandomSystem::General).Range(-1.0f, 1.0f) * kHitKickDegrees;
            look->AddRecoil(kHitKickDegrees, side);
        }
    }
    if (LevelManager::headshotsCounter != headshotsSeen) {
        headshotsSeen = LevelManager::headshotsCounter;
        headshotShownFor = kHeadshotSeconds;
    }
    arcShownFor = std::max(arcShownFor - dt, 0.0f);
    killShownFor = std::max(killShownFor - dt, 0.0f);
    headshotShownFor = std::max(headshotShownFor - dt, 0.0f);
    flash = std::max(flash - kFlashFade * dt, 0.0f);

    // Non-finite hit points are read as zero: the vignette heads for its deepest and the warning
    // stays off, as it needs health above zero.
    const float health = std::isfinite(player->hitPoints) ? player->hitPoints : 0.0f;
    const float lost = std::clamp(1.0f - health / FpsPlayer::kFullHitPoints, 0.0f, 1.0f);
    // Closes part of the gap each frame, 10% at 0.02 s; the cap at 1 stops a long frame from
    // overshooting.
    painShown += (lost * kPainAtZero - painShown) * std::min(1.0f, kPainEase * dt);
    const bool low = health > 0.0f && health <= kLowHealth;
    pulse = low ? pulse + dt : 0.0f;
    const float beat = low ? 0.5f + 0.5f * std::sin(pulse * 7.0f) : 0.0f;
    if (pain) {
        pain->colour.a = std::clamp(painShown + flash + beat * 0.15f, 0.0f, 1.0f);
        Show(&pain->gameObject(), pain->colour.a > 0.004f);
    }
    if (lowHealth) {
        lowHealth->colour.a = 0.45f + 0.55f * beat;
        Show(&lowHealth->gameObject(), low);
    }
    Show(killMarker, killShownFor > 0.0f);
    if (headshot) {
        // Fully opaque until a third of a second is left, then fades out.
        headshot->colour.a = std::min(1.0f, headshotShownFor * 3.0f);
        Show(&headshot->gameObject(), headshotShownFor > 0.0f);
    }
    PlaceArc();
}

void CombatFeedback::PlaceArc() {
    if (!arc) {
        return;
    }
    Show(&arc->gameObject(), arcShownFor > 0.0f);
    if (arcShownFor <= 0.0f) {
        return;
    }
    // The attacker's bearing from the player against the way the view faces: 0 ahead, 90 right.
    const glm::vec3 to = player->lastHitFrom() - player->gameObject().WorldPosition();
    const float bearing = glm::degrees(std::atan2(to.x, to.z));
    const glm::vec3 forward = player->gameObject().Forward();
    const float facing = glm::degrees(std::atan2(forward.x, forward.z));
    // Wraps to the short way round: bearing 170 with facing -170 gives 340, so -20, a little left
    // of straight ahead.
    const float angle = glm::radians(std::remainder(bearing - facing, 360.0f));
    if (auto* rect = arc->gameObject().GetComponent<RectTransform>()) {
        // Canvas y grows downward: ahead is up the screen.
        rect->anchoredPosition = {std::sin(angle) * kArcRadius, -std::cos(angle) * kArcRadius};
    }
    // Turned to lie along the circle round the crosshair; the UI turns counter-clockwise.
    arc->rotationDegrees = -glm::degrees(angle);
    // Opaque for the first 0.6 s, then fading: 0.3 s left gives 0.5.
    arc->colour.a = std::min(1.0f, arcShownFor / (kArcSeconds * 0.5f));
}

} // namespace s30
