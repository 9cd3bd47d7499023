#pragma once
// What makes one weapon: its hit-scan damage, cadence, ammunition, reload, accuracy, zoom and kick.
// Spreads are cone half-angles in degrees; a shot of several pellets draws each pellet inside the
// pellet cone around the aimed (already spread) direction.
namespace s30 {

struct WeaponSpec {
    const char* name = "";
    const char* sound = "";
    float damage = 10.0f; // per pellet, before the body part's multiplier
    int pellets = 1;
    float roundsPerMinute = 600.0f;
    int magazineSize = 30;
    int spareAmmunition = 90; // carried when the mission starts
    float reloadSeconds = 2.0f;
    float hipSpread = 2.0f;
    float zoomedSpread = 0.5f;
    float pelletSpread = 0.0f;
    float zoomedFieldOfView = 40.0f;
    float range = 100.0f;
    float recoil = 1.0f; // degrees the view kicks up per shot
};

} // namespace s30
