#pragma once
// Small helpers the mission's panels share: the sound-effect gate, the HUD and minimap that an
// ending hides by name, the hand-over of an ending to the rating panel, and scene changes relative
// to the mission's build index.
#include <string_view>

namespace s30 {

class Engine;
class GameObject;

struct MissionPanels {
    static constexpr std::string_view kMainPanel = "MainPanel";
    static constexpr std::string_view kMiniMap = "MiniMapCircle";

    // Sound effects play only while Sound is "On".
    static bool SoundOn(const Engine& engine);
    // Switches off the active object with this name; nothing when none is active.
    static void HideActive(Engine& engine, std::string_view name);
    // Takes the minimap and the HUD away (either may already be hidden). An ending does this the
    // moment it is switched on, so that from then on the HUD's "Pause" cannot be reached.
    static void HideHud(Engine& engine);
    // Whether an ending hands over to the rating panel: a record in which the game is not rated.
    static bool RatingDue(const Engine& engine);
    // The hand-over: the game frozen, the ending's `panel` switched off, `rateUs` (if any) on.
    static void HandOverToRating(Engine& engine, GameObject& panel, GameObject* rateUs);
    // Loads the scene `offset` build indices from the current one, then asks for an interstitial.
    static void LoadRelative(Engine& engine, int offset);
};

} // namespace s30
