/*
 * Holds two compile-time tables, one of sprites and one of sounds, each with a lookup that scans
 * it for an exact path. The rows are constants whose text views string literals, so they need no
 * setup and stay valid for the whole run. The image check at start-up walks the sprite table and
 * compares each PNG with its row, so a row is a requirement on the shipped files as well as a
 * description. A lookup only says what is catalogued; whether a file is there is for AssetRegistry
 * to find out.
 */
#pragma once
// The catalogue of every resource the asset generator makes: sprites and textures (PNG) with their
// pixel size, and sounds (WAV, 16-bit mono 44100 Hz) with the length they must have. The generator
// makes exactly these, docs/assets.md lists exactly these, and the tests check the generated files
// against this table. Header-only so the generator can use it without linking the assets kit.
// Invariant: paths are unique, relative, use '/' and no "..".
#include <span>
#include <string_view>

namespace s30 {

// An aggregate that the table fills by position, so a field added or moved here must be added or
// moved in the rows too. Width and height have the same type, and swapping them would still
// compile: DamageArc's 256, 64 means 256 wide and 64 high.
struct SpriteEntry {
    // Compared whole and with case by FindSprite. It must also pass ResourcePath::Problem, or
    // AssetRegistry::Sprite refuses to load it.
    std::string_view path; // resource path, the file is <root>/<path>.png
    // The exact size, not a limit: FirstBadImage rejects a PNG whose header differs by a single
    // pixel, so resized art and its row must change together.
    int width;
    int height;
    std::string_view about; // a few words for developers choosing a sprite
};

// Also filled by position. The two lengths are both doubles, so swapping them would compile and
// leave a range that no clip can meet.
struct SoundEntry {
    // Carries no extension, because AssetRegistry::Sound tries ".wav" first and then ".ogg" for
    // the same path.
    std::string_view path; // resource path, the file is <root>/<path>.wav
    // A range rather than one length, so a clip can be made again slightly longer or shorter
    // without a change to its row.
    double minSeconds;     // the clip's length lies within [minSeconds, maxSeconds]
    double maxSeconds;
    // Set on the footstep and climbing clips and on both music tracks; the other rows are one-shot
    // sounds.
    bool loop; // made to repeat seamlessly
    std::string_view about;
};

// Has only static members, so it is used without an object. Static constexpr data is implicitly
// inline, so the sources that include this header share one copy of each table, and a pointer
// found in one source equals the pointer found in another for the same path.
class AssetCatalogue {
public:
    // Frames per second, which turns the table's seconds into clip sizes: the pistol's 0.3 to 1.2
    // seconds are 13230 to 52920 frames, and a music loop's 30 to 60 seconds are 1323000 to
    // 2646000.
    static constexpr int sampleRate = 44100;

    // The array takes its length from the rows, so a new row reaches the lookup and the start-up
    // check without a count to update. The PNG must be shipped with it, or FirstBadImage reports
    // it as missing. The compiler does not enforce unique paths: of two rows with one path
    // FindSprite would return the first, while the check would hold the same file to both sizes.
    // Some sizes belong together: the progress fill, 496x32, is 16 pixels smaller each way than
    // its 512x48 frame, which leaves an 8 pixel border when centred.
    static constexpr SpriteEntry sprites[] = {
        // Loaded by the game logic under these exact names.
        {"Graphics/GamePlay/Tick", 96, 96, "green tick in a disc: a condition met on the results screen"},
        {"Graphics/GamePlay/RedStar", 128, 128, "red earned star on the results screen"},
        {"Graphics/GameMenu/GoldStar", 64, 64, "gold earned star on a level button"},
        {"Graphics/GamesPromotion/Icons/Icon1", 180, 180, "app icon of Iron Column (tanks)"},
        {"Graphics/GamesPromotion/Icons/Icon2", 180, 180, "app icon of Hawk Strike (jets)"},
        {"Graphics/GamesPromotion/Icons/Icon3", 180, 180, "app icon of Ridge Sniper (sniping)"},
        {"Graphics/GamesPromotion/Icons/Icon4", 180, 180, "app icon of Dune Convoy (desert trucks)"},
        {"Graphics/GamesPromotion/Ads/Ad1", 512, 256, "promotion card of Iron Column"},
        {"Graphics/GamesPromotion/Ads/Ad2", 512, 256, "promotion card of Hawk Strike"},
        {"Graphics/GamesPromotion/Ads/Ad3", 512, 256, "promotion card of Ridge Sniper"},
        {"Graphics/GamesPromotion/Ads/Ad4", 512, 256, "promotion card of Dune Convoy"},
        {"Graphics/Icon1", 128, 128, "promotion icon of Iron Column, gold rim and NEW badge"},
        {"Graphics/Icon2", 128, 128, "promotion icon of Hawk Strike, gold rim and NEW badge"},
        {"Graphics/Icon3", 128, 128, "promotion icon of Ridge Sniper, gold rim and NEW badge"},
        {"Graphics/Icon4", 128, 128, "promotion icon of Dune Convoy, gold rim and NEW badge"},
        // Buttons: olive plate with bevel; pressed is darker and sunk, greyed is desaturated.
        {"Graphics/UI/Buttons/SmallNormal", 160, 64, "small button"},
        {"Graphics/UI/Buttons/SmallPressed", 160, 64, "small button, pressed"},
        {"Graphics/UI/Buttons/SmallGreyed", 160, 64, "small button, not interactable"},
        {"Graphics/UI/Buttons/MediumNormal", 256, 80, "medium button"},
        {"Graphics/UI/Buttons/MediumPressed", 256, 80, "medium button, pressed"},
        {"Graphics/UI/Buttons/MediumGreyed", 256, 80, "medium button, not interactable"},
        {"Graphics/UI/Buttons/LargeNormal", 384, 104, "large orange call-to-action button"},
        {"Graphics/UI/Buttons/LargePressed", 384, 104, "large button, pressed"},
        {"Graphics/UI/Buttons/LargeGreyed", 384, 104, "large button, not interactable"},
        {"Graphics/UI/Panel/Background", 512, 384, "dark gunmetal panel with soft vignette"},
        {"Graphics/UI/Panel/Frame", 512, 384, "khaki frame with corner rivets, transparent middle"},
        {"Graphics/UI/Stars/Empty", 64, 64, "star slot not yet earned"},
        {"Graphics/UI/Stars/Locked", 64, 64, "star slot of a locked mission, with padlock"},
        {"Graphics/UI/Level/Button", 128, 128, "mission button plate (number drawn on top)"},
        {"Graphics/UI/Level/Lock", 128, 128, "cover over a locked mission button"},
        {"Graphics/UI/Level/Selected", 128, 128, "gold selection corners around a mission button"},
        {"Graphics/UI/Balance/Gold", 64, 64, "Gold balance coin"},
        {"Graphics/UI/Balance/Cash", 64, 64, "Cash balance banknotes"},
        {"Graphics/UI/HUD/Fire", 160, 160, "HUD fire button"},
        {"Graphics/UI/HUD/Zoom", 128, 128, "HUD zoom (scope) button"},
        {"Graphics/UI/HUD/SwitchWeapon", 128, 128, "HUD switch-weapon button"},
        {"Graphics/UI/HUD/Reload", 128, 128, "HUD reload button"},
        {"Graphics/UI/HUD/Grenade", 128, 128, "HUD grenade button (the count is drawn over it)"},
        {"Graphics/UI/HUD/Scope", 512, 512, "sniper scope view: black surround, clear lens, reticle"},
        {"Graphics/UI/HUD/Jump", 128, 128, "HUD jump button"},
        {"Graphics/UI/HUD/Sprint", 128, 128, "HUD sprint button"},
        {"Graphics/UI/HUD/Crouch", 128, 128, "HUD crouch button"},
        {"Graphics/UI/HUD/Pause", 96, 96, "HUD pause button"},
        {"Graphics/UI/HUD/Crosshair", 64, 64, "aiming crosshair"},
        {"Graphics/UI/HUD/HitMarker", 64, 64, "hit confirmation marker"},
        {"Graphics/UI/HUD/KillMarker", 64, 64, "kill confirmation cross, red"},
        {"Graphics/UI/HUD/DamageArc", 256, 64, "arc round the crosshair toward an attacker"},
        {"Graphics/UI/HUD/HitMarkerSafe", 64, 64, "hit marker for colour-blind players: bold yellow cross"},
        {"Graphics/UI/HUD/KillMarkerSafe", 64, 64,
         "kill marker for colour-blind players: blue cross in a ring"},
        {"Graphics/UI/HUD/DamageArcSafe", 256, 64,
         "damage arc for colour-blind players: orange, chevron outward"},
        {"Graphics/UI/HUD/ShotCue", 64, 64, "sound cue for gunfire: arrowhead with burst lines (points up)"},
        {"Graphics/UI/HUD/StepCue", 64, 64, "sound cue for footsteps: two soles (points up)"},
        {"Graphics/UI/HUD/PainVignette", 256, 144, "pain overlay: the screen's edges, clear middle"},
        {"Graphics/UI/HUD/HealthFrame", 320, 40, "health bar frame with a cross icon"},
        {"Graphics/UI/HUD/HealthFill", 264, 24, "health bar fill (scale horizontally)"},
        {"Graphics/UI/Touch/JoystickBase", 256, 256, "movement joystick base"},
        {"Graphics/UI/Touch/JoystickKnob", 128, 128, "movement joystick knob"},
        {"Graphics/UI/Touch/TouchpadHint", 256, 256, "look touchpad hint: drag arrows"},
        {"Graphics/UI/MiniMap/Ring", 256, 256, "minimap ring with compass ticks"},
        {"Graphics/UI/MiniMap/Player", 32, 32, "minimap player arrow (points up)"},
        {"Graphics/UI/MiniMap/Enemy", 16, 16, "minimap enemy dot"},
        {"Graphics/UI/MiniMap/EnemySafe", 16, 16, "minimap enemy for colour-blind players: blue diamond"},
        {"Graphics/UI/Weapons/SCRifle", 512, 192, "SC rifle: assault rifle, side view"},
        {"Graphics/UI/Weapons/AMRifle", 512, 192, "AM rifle: anti-materiel sniper rifle with scope"},
        {"Graphics/UI/Weapons/CQ16", 512, 192, "CQ16: carbine, side view"},
        {"Graphics/UI/Weapons/SMG", 512, 192, "SMG: compact submachine gun"},
        {"Graphics/UI/Weapons/SMG3", 512, 192, "SMG3: bigger submachine gun"},
        {"Graphics/UI/Weapons/Slugger", 512, 192, "Slugger: pump shotgun"},
        {"Graphics/UI/Weapons/Pistol", 256, 192, "sidearm pistol"},
        {"Graphics/UI/Splash/Title", 1024, 384, "Strike30 title art for the splash screen"},
        {"Graphics/App/Icon16", 16, 16, "the game's own icon: desktop menus and the window, 16x16"},
        {"Graphics/App/Icon32", 32, 32, "the game's own icon: desktop menus and the window, 32x32"},
        {"Graphics/App/Icon48", 48, 48, "the game's own icon: desktop menus and the window, 48x48"},
        {"Graphics/App/Icon64", 64, 64, "the game's own icon: desktop menus and the window, 64x64"},
        {"Graphics/App/Icon128", 128, 128, "the game's own icon: desktop menus and the window, 128x128"},
        {"Graphics/App/Icon256", 256, 256, "the game's own icon: desktop menus and the window, 256x256"},
        {"Graphics/UI/Menu/Background", 1280, 720, "menu background: dusk desert base"},
        {"Graphics/UI/Progress/Frame", 512, 48, "progress bar frame"},
        {"Graphics/UI/Progress/Fill", 496, 32, "progress bar fill (scale horizontally)"},
        {"Graphics/UI/White", 8, 8, "plain white square for flat tinted panels"},
        // Tileable 256x256 surface textures.
        {"Textures/Concrete", 256, 256, "grey concrete with stains and pores"},
        {"Textures/Brick", 256, 256, "red-brown brick wall, 8 courses"},
        {"Textures/Sand", 256, 256, "desert sand with ripples"},
        {"Textures/Metal", 256, 256, "worn gunmetal plate with rivets"},
        {"Textures/Wood", 256, 256, "wooden planks"},
        {"Textures/Camo", 256, 256, "woodland camouflage cloth"},
        // Finishes that dress a surface when drawn (a level solid's "finish").
        {"Textures/Plaster", 256, 256, "lime render over brick, mottled, patches fallen to the brick"},
        {"Textures/Blockwork", 256, 256, "grey concrete blocks, half-bond, each block its own shade"},
        {"Textures/Corrugated", 256, 256, "corrugated sheet steel, light grey, rust streaks"},
    };

    // FirstBadImage does not walk this table, so a sound that is absent or unreadable shows up
    // when AssetRegistry::Sound first asks for it. Numbered variants, such as Impact1 to Impact3
    // and Hurt1 to Hurt3, share one length range, so a variant can stand in for another without
    // changing the timing limits. As with sprites, a repeated path would hide the later row from
    // the lookup.
    static constexpr SoundEntry sounds[] = {
        {"Sounds/Weapons/Pistol", 0.3, 1.2, false, "pistol shot"},
        {"Sounds/Weapons/SCRifle", 0.3, 1.5, false, "assault rifle shot"},
        {"Sounds/Weapons/AMRifle", 0.8, 2.5, false, "anti-materiel rifle shot, heavy boom"},
        {"Sounds/Weapons/CQ16", 0.3, 1.3, false, "carbine shot, tight"},
        {"Sounds/Weapons/SMG", 0.15, 0.8, false, "compact SMG shot, light"},
        {"Sounds/Weapons/SMG3", 0.2, 1.0, false, "bigger SMG shot"},
        {"Sounds/Weapons/Slugger", 0.8, 2.0, false, "pump shotgun blast and pump"},
        {"Sounds/Weapons/Reload", 0.8, 2.5, false, "magazine out, in, bolt"},
        {"Sounds/Weapons/EmptyClick", 0.05, 0.4, false, "dry trigger click"},
        {"Sounds/Weapons/GrenadeThrow", 0.4, 1.2, false, "pin ping and throw whoosh"},
        {"Sounds/World/Explosion", 1.5, 4.0, false, "grenade explosion"},
        {"Sounds/World/Impact1", 0.1, 0.8, false, "bullet impact on concrete"},
        {"Sounds/World/Impact2", 0.1, 0.8, false, "bullet impact on metal"},
        {"Sounds/World/Impact3", 0.1, 0.8, false, "bullet impact on earth"},
        {"Sounds/Player/Walk", 0.8, 1.5, true, "walking footsteps loop"},
        {"Sounds/Player/Run", 0.5, 1.0, true, "running footsteps loop"},
        {"Sounds/Player/Crouch", 1.0, 2.0, true, "crouched footsteps loop"},
        {"Sounds/Player/Climb", 0.8, 2.0, true, "ladder climbing loop"},
        {"Sounds/Player/Jump", 0.2, 0.8, false, "push-off and gear rustle"},
        {"Sounds/Player/Land", 0.2, 0.9, false, "landing thud"},
        {"Sounds/Player/Hurt1", 0.2, 0.8, false, "hurt grunt"},
        {"Sounds/Player/Hurt2", 0.2, 0.8, false, "hurt grunt, lower"},
        {"Sounds/Player/Hurt3", 0.2, 0.8, false, "hurt grunt, sharp"},
        {"Sounds/Enemy/EnemyShot", 0.3, 1.5, false, "enemy rifle shot at a distance"},
        {"Sounds/UI/Beep", 0.05, 0.3, false, "counting beep"},
        {"Sounds/UI/Typewriter", 0.03, 0.2, false, "typewriter key click"},
        {"Sounds/UI/Click", 0.03, 0.2, false, "button click"},
        {"Sounds/Jingles/MissionStart", 1.5, 4.0, false, "mission start fanfare"},
        {"Sounds/Jingles/Success", 2.0, 5.0, false, "mission success fanfare"},
        {"Sounds/Jingles/Fail", 1.5, 4.0, false, "mission failed jingle"},
        {"Sounds/Jingles/Headshot", 0.3, 1.2, false, "headshot ding"},
        {"Sounds/Music/MusicMenu", 30.0, 60.0, true, "menu music loop: calm march"},
        {"Sounds/Music/MusicMission", 30.0, 60.0, true, "mission music loop: driving"},
    };

    // Scans from the first row and stops at the first match, so the cost grows with the table; a
    // caller that needs a row often can keep the pointer, which stays valid for the whole run and
    // must not be freed. Being constexpr, it also works in a static_assert: the row for
    // "Graphics/UI/White" has width 8. The path is not normalised, so "Textures/Sand.png" or
    // "/Textures/Sand" finds nothing.
    static constexpr const SpriteEntry* FindSprite(std::string_view path) {
        // Must bind by reference: the address of the element is returned, and a copy would be gone
        // when the function ends.
        for (const SpriteEntry& e : sprites) {
            // Compares length and bytes, so "Graphics/UI/Weapons/SMG" does not match the SMG3 row.
            if (e.path == path) {
                return &e;
            }
        }
        // The only sign of an unknown path, an empty one included, so callers must test the result
        // before using it.
        return nullptr;
    }

    // Works as FindSprite does, but over the sound table alone: a sprite's path gives null here.
    // For "Sounds/Player/Run" it returns the row with 0.5 to 1.0 seconds and loop set.
    static constexpr const SoundEntry* FindSound(std::string_view path) {
        // By reference for the same reason as in FindSprite: the returned pointer must point into
        // the table.
        for (const SoundEntry& e : sounds) {
            if (e.path == path) {
                return &e;
            }
        }
        return nullptr;
    }
};

} // namespace s30
