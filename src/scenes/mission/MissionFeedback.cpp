// The combat feedback layer of the mission HUD (see CombatFeedback.h): the pain vignette under
// everything, the damage arc, kill cross and headshot text round the crosshair, and the low-health
// warning under the health bar. Everything starts hidden. Then the cues for players who cannot tell
// red from green or cannot hear: the markers' colour-blind sprites and the sound cues' marks.
#include <string>

#include "mission/CombatFeedback.h"
#include "mission/LevelManager.h"
#include "mission/MarkerStyle.h"
#include "mission/MiniMap.h"
#include "mission/SoundCues.h"
#include "platform/assets/AssetRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/mission/MissionParts.h"
#include "scenes/mission/MissionWidgets.h"

namespace s30::mission_ui {

namespace {

// Alpha is 0, so the vignette has its tint but shows nothing, even when switched on, until its
// alpha is raised.
constexpr glm::vec4 kPainRed{0.62f, 0.02f, 0.01f, 0.0f};
constexpr glm::vec4 kWarningRed{1.0f, 0.32f, 0.25f, 1.0f};
// Sound-cue marks of each kind: enough for a fight's shooters at once.
constexpr int kCueMarks = 4;

// Doesn't move the node: the caller has already placed it. It only marks the node full screen and
// switches it off, then hands the same node back so that a call can wrap ImageNode. The node must
// have a RectTransform, as the result isn't checked for null.
GameObject& Centred(GameObject& node) {
    node.GetComponent<RectTransform>()->fullScreen = true;
    node.SetActive(false);
    return node;
}

} // namespace

// Needs the player and the enemy groups built first. Siblings draw in the order they are added, so
// calling this between BuildScope and BuildCentre puts the layer over the scope and under the
// crosshair. BuildHudCues and ScaleHud later look these nodes up by name, so a renamed node would
// silently miss its colour-blind sprite or its scaling.
void BuildCombatFeedback(MissionParts& parts, GameObject& hud) {
    const Art& art = parts.art;
    GameObject& root = Filled(hud, "CombatFeedback");
    auto& feedback = root.AddComponent<CombatFeedback>();
    feedback.player = parts.fps.player;
    feedback.look = parts.fps.look;

    GameObject& pain = Filled(root, "Pain");
    pain.GetComponent<RectTransform>()->fullScreen = true;
    feedback.pain = &AddImage(pain, art, "Graphics/UI/HUD/PainVignette", kPainRed);
    pain.SetActive(false);

    // Negative y is up, so the arc is laid out kArcRadius above the centre.
    GameObject& arc = Centred(ImageNode(root, "DamageArc", art, "Graphics/UI/HUD/DamageArc", kCentre,
                                        {0.0f, -CombatFeedback::kArcRadius}, {260.0f, 66.0f}));
    feedback.arc = arc.GetComponent<Image>();
    feedback.killMarker = &Centred(ImageNode(root, "KillMarker", art, "Graphics/UI/HUD/KillMarker", kCentre,
                                             {0.0f, 0.0f}, {76.0f, 76.0f}));
    // Sits just clear of the kill marker: that reaches 76 / 2 = 38 below the centre, and this text
    // starts at 70 - 22 = 48.
    Text& headshot = TextNode(root, "Headshot", "HEADSHOT", kCentre, {0.0f, 70.0f}, {320.0f, 44.0f}, 32.0f,
                              TextAnchor::MiddleCenter, kGold);
    Centred(headshot.gameObject());
    feedback.headshot = &headshot;
    // Shares the health bar's centre, x 190, and its width of 320. Its top edge, 140 - 18 = 122,
    // clears the targets chip, which ends at 88 + 22 = 110.
    Text& low = TextNode(root, "LowHealth", "LOW HEALTH", kTopLeft, {190.0f, 140.0f}, {320.0f, 36.0f}, 26.0f,
                         TextAnchor::MiddleCenter, kWarningRed);
    low.gameObject().SetActive(false);
    feedback.lowHealth = &low;

    // Covers the enemies of every mission in one pass, while they are still switched off.
    for (const auto& group : parts.levelManager->gameObject().Children()) {
        for (const auto& enemy : group->Children()) {
            if (auto* damage = enemy->GetComponent<CharacterDamage>()) {
                // The listener refers to the component itself, so the component must live as long
                // as these enemies can die.
                damage->AddDeathListener([&feedback](CharacterDamage&) { feedback.OnKill(); });
            }
        }
    }
}

// Must run after the centre, the combat feedback and the minimap are built, because it finds their
// images instead of making them.
void BuildHudCues(MissionParts& parts, GameObject& hud) {
    const Art& art = parts.art;
    auto& style = parts.canvas->AddComponent<MarkerStyle>();
    // A missing object, image or asset registry is passed over, and that marker keeps the sprite
    // it was built with.
    const auto marker = [&](GameObject* object, const char* standard, const char* safe) {
        Image* image = object ? object->GetComponent<Image>() : nullptr;
        if (image && art.assets) {
            style.markers.push_back({image, art.assets->Sprite(standard), art.assets->Sprite(safe)});
        }
    };
    marker(hud.FindDescendant("HitMarker"), "Graphics/UI/HUD/HitMarker", "Graphics/UI/HUD/HitMarkerSafe");
    marker(hud.FindDescendant("KillMarker"), "Graphics/UI/HUD/KillMarker", "Graphics/UI/HUD/KillMarkerSafe");
    marker(hud.FindDescendant("DamageArc"), "Graphics/UI/HUD/DamageArc", "Graphics/UI/HUD/DamageArcSafe");
    // There is a dot for each enemy of the largest group, so a largest group of 5 adds 5 entries
    // to the 3 above.
    if (auto* map = parts.miniMap ? parts.miniMap->GetComponent<MiniMap>() : nullptr) {
        for (RectTransform* dot : map->dots) {
            marker(&dot->gameObject(), "Graphics/UI/MiniMap/Enemy", "Graphics/UI/MiniMap/EnemySafe");
        }
    }

    GameObject& layer = Filled(hud, "SoundCues");
    auto& cues = layer.AddComponent<SoundCues>();
    cues.look = parts.fps.look;
    cues.levelManager = parts.levelManager;
    cues.area = layer.GetComponent<RectTransform>();
    // Makes the marks in pairs, ShotCue1 and StepCue1 first, so index 0 of each list holds number
    // 1.
    for (int i = 1; i <= kCueMarks; ++i) {
        for (const bool shot : {true, false}) {
            GameObject& mark = ImageNode(layer, (shot ? "ShotCue" : "StepCue") + std::to_string(i), art,
                                         shot ? "Graphics/UI/HUD/ShotCue" : "Graphics/UI/HUD/StepCue",
                                         kCentre, {0.0f, 0.0f}, {64.0f, 64.0f});
            mark.SetActive(false);
            (shot ? cues.shotMarks : cues.stepMarks).push_back(mark.GetComponent<Image>());
        }
    }
}

} // namespace s30::mission_ui
