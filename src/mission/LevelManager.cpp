/*
 * Sets a mission up, then polls the HUD's texts to decide how it ends. Awake picks the mission and
 * its enemy group, which Start needs to place the player and the enemies. From then on Update
 * tests for success and failure, and both tests go through `outcome`, which keeps a decided
 * mission from being decided again. The delayed panels are sequences that wait first and then set
 * `ms` or `mf`, the flags that mark a panel as shown.
 */
#include "mission/LevelManager.h"

#include "frontend/LevelSelection.h"
#include "mission/GameUI.h"
#include "mission/HudText.h"
#include "monetisation/AdsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/EnemyAi.h"
#include "platform/fps/FpsLook.h"
#include "platform/fps/FpsWorld.h"
#include "platform/fps/HitLocation.h"
#include "platform/physics/CharacterMover.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "record/PlayerRecord.h"

namespace s30 {

void LevelManager::Awake() {
    // Without a preference store `mission` keeps its initial value, the first mission.
    if (PreferenceStore* prefs = engine().Get<PreferenceStore>()) {
        const std::optional<MissionNumber> stored = PlayerRecord::LevelId(*prefs);
        if (!stored) {
            PlayerRecord::SetLevelId(*prefs, MissionNumber::First());
        }
        mission = stored.value_or(MissionNumber::First());
    }
    // The same terms the selection screen applied for this mission; a run started straight in
    // the mission scene gets them here.
    LevelSelection::PublishTerms(mission.row());
    // This may be null when the scene has no such child; the loops over the group below check for
    // it.
    currentGroup = gameObject().Child(mission.index());
    // The counter is static, so the hook captures nothing and does not depend on this instance
    // staying alive.
    HitLocation::onHeadshot = [] { ++headshotsCounter; };
}

void LevelManager::Start() {
    SetPlayerPosition(mission);
    SpawnEnemies();
    StartSequence(StartMission());
    // A static outlives the scene, so without this reset a restarted mission would begin with the
    // headshots of the run before.
    headshotsCounter = 0;
    if (FpsWorld* world = FpsWorld::Of(engine())) {
        world->currentEnemyGroup = currentGroup;
    }
}

void LevelManager::Update() {
    // Success is tested first: in a frame where the last target falls and the clock reads "0:00",
    // the mission is won.
    CheckMissionCompleteFlags();
    CheckMissionFailFlags();
}

void LevelManager::SetPlayerPosition(MissionNumber _levelId) {
    GameObject* spawn = playerPoints ? playerPoints->Child(_levelId.index()) : nullptr;
    // With no spawn point for the mission, the player stays where the scene put it and the view is
    // left alone too.
    if (!spawn || !player) {
        return;
    }
    const glm::vec3 position = spawn->WorldPosition();
    if (auto* mover = player->GetComponent<CharacterMover>()) {
        mover->Teleport(position);
    } else {
        player->SetWorldPosition(position);
    }
    if (lookComponent) {
        lookComponent->baseOrientation = spawn->transform.localEulerAngles;
        lookComponent->Apply();
    }
}

void LevelManager::SpawnEnemies() {
    if (GameObject* group = currentGroup) {
        for (const auto& enemy : group->Children()) {
            const EnemyAi* ai = enemy->GetComponent<EnemyAi>();
            // An enemy without an AI, a waypoint group or a first waypoint keeps its position from
            // the scene.
            const GameObject* waypoint = ai && ai->waypointGroup ? ai->waypointGroup->Child(0) : nullptr;
            if (waypoint) {
                enemy->transform.localPosition = waypoint->WorldPosition();
            }
        }
    }
    // Switching on comes after placing, so an enemy that starts switched off is not active at its
    // old position first.
    EnableEnemies();
}

void LevelManager::EnableEnemies() {
    if (GameObject* group = currentGroup) {
        for (const auto& enemy : group->Children()) {
            enemy->SetActive(true);
        }
    }
    LoadRandomMaterials();
}

void LevelManager::LoadRandomMaterials() {
    if (!currentGroup) {
        return;
    }
    for (const auto& enemy : currentGroup->Children()) {
        // One number is drawn per enemy, before any check can skip it. The range is kUniformCount,
        // not the number of materials: with three materials, a draw of 3 or 4 leaves the enemy in
        // the uniform it has.
        const int r = engine().Random(RandomSystem::Uniforms).Range(0, kUniformCount);
        if (std::size_t(r) >= soldierMaterials.size()) {
            continue;
        }
        const Material& uniform = soldierMaterials[std::size_t(r)];
        GameObject* model = enemy->Child(0);
        // Expected layout: the enemy's first child is the model, and the model's second child
        // holds the mesh parts. An enemy built differently is skipped.
        GameObject* meshes = model ? model->Child(1) : nullptr;
        if (!meshes) {
            continue;
        }
        for (std::size_t i = kFirstUniformPart; i < meshes->ChildCount(); ++i) {
            GameObject* part = meshes->Child(i);
            // The body part and the renderer each have a material field, so both are set to keep
            // them the same.
            if (auto* body = part->GetComponent<BodyPart>()) {
                body->material = uniform;
            }
            if (auto* renderer = part->GetComponent<MeshRenderer>()) {
                renderer->material = uniform;
            }
        }
    }
}

Sequence LevelManager::StartMission() {
    co_await WaitForSeconds{kStartSoundDelay};
    // The setting is read after the wait, so switching the sound off during the first 1.5 s still
    // silences the start sound.
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    if (prefs && PlayerRecord::SoundOn(*prefs)) {
        if (auto* source = gameObject().GetComponent<AudioSource>()) {
            source->Play();
        }
    }
}

void LevelManager::CheckMissionCompleteFlags() {
    if (!gameUI || !gameUI->targets) {
        return;
    }
    const std::string& text = gameUI->targets->text;
    const auto killed = HudText::Before(text, '/');
    const auto required = HudText::After(text, '/');
    // "7/7" wins; a text in which either number does not parse decides nothing. Setting `outcome`
    // at once keeps the following frames, which read the same text, from starting a second
    // sequence.
    if (killed && required && *killed == *required && outcome == Outcome::Undecided) {
        outcome = Outcome::Won;
        StartSequence(EnableSuccessPanel());
    }
}

Sequence LevelManager::EnableSuccessPanel() {
    co_await WaitForSeconds{kPanelDelay};
    // If the panel has already been marked as shown, neither it nor the advert is requested again.
    if (ms) {
        co_return;
    }
    ms = true;
    if (missionSuccess) {
        missionSuccess->SetActive(true);
    }
    AdsManager::ShowInterstitialAd(engine());
}

void LevelManager::CheckMissionFailFlags() {
    if (!gameUI) {
        return;
    }
    // A time-out shows the failure at once, also while a death's wait is still running; that wait
    // then finds the mission lost and does nothing more.
    const bool failureOpen = outcome == Outcome::Undecided || outcome == Outcome::LostPending;
    // The comparison is with the literal text, which is what HudText::Time(0, 0) writes. The clock
    // is tested before the health, so when both run out in one frame the panel opens at once and
    // the health test finds the mission already lost.
    if (gameUI->time && gameUI->time->text == "0:00" && !mf && failureOpen) {
        outcome = Outcome::Lost;
        ShowFailPanel();
    }
    if (gameUI->healthText) {
        const auto health = HudText::Before(gameUI->healthText->text, '%');
        if (health && *health <= 0 && outcome == Outcome::Undecided) {
            outcome = Outcome::LostPending;
            StartSequence(EnableFailPanel());
        }
    }
}

Sequence LevelManager::EnableFailPanel() {
    co_await WaitForSeconds{kPanelDelay};
    if (mf) {
        co_return;
    }
    ShowFailPanel();
}

// Both ways of losing end here. After a death `outcome` stays LostPending, since only the clock's
// path sets Lost, so it is `mf` that stops a later "0:00" from showing the panel a second time.
void LevelManager::ShowFailPanel() {
    mf = true;
    if (missionFail) {
        missionFail->SetActive(true);
    }
    AdsManager::ShowInterstitialAd(engine());
}

} // namespace s30
