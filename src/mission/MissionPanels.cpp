/*
 * Static helpers that keep no state and reach everything through the engine passed in: its
 * preference store, its objects by name and its scene index.
 */
#include "mission/MissionPanels.h"

#include "monetisation/AdsManager.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "record/PlayerRecord.h"

namespace s30 {

bool MissionPanels::SoundOn(const Engine& engine) {
    const PreferenceStore* prefs = engine.Get<PreferenceStore>();
    // No preference store means no sound.
    return prefs && PlayerRecord::SoundOn(*prefs);
}

void MissionPanels::HideActive(Engine& engine, std::string_view name) {
    if (GameObject* found = engine.Find(name)) {
        found->SetActive(false);
    }
}

void MissionPanels::HideHud(Engine& engine) {
    HideActive(engine, kMiniMap);
    HideActive(engine, kMainPanel);
}

bool MissionPanels::RatingDue(const Engine& engine) {
    const PreferenceStore* prefs = engine.Get<PreferenceStore>();
    // Without a store the rating panel is not due either.
    return prefs && !PlayerRecord::Rated(*prefs);
}

void MissionPanels::HandOverToRating(Engine& engine, GameObject& panel, GameObject* rateUs) {
    // The time scale stays at 0 after this call; nothing here sets it back.
    engine.SetTimeScale(0.0f);
    panel.SetActive(false);
    if (rateUs) {
        rateUs->SetActive(true);
    }
}

void MissionPanels::LoadRelative(Engine& engine, int offset) {
    // Offset 0 loads the current scene again and -1 the one before it; the caller must keep the
    // sum a valid build index.
    engine.LoadScene(engine.buildIndex() + offset);
    AdsManager::ShowInterstitialAd(engine);
}

} // namespace s30
