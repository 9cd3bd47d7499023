#include "platform/fps/WeaponTable.h"

#include <cstring>

#include "platform/fps/FpsSounds.h"

namespace s30 {

namespace {

WeaponSpec Make(const char* name, const char* sound, float damage, int pellets, float rpm, int magazine,
                int spare, float reload, float hip, float zoomed, float pelletCone, float zoomFov,
                float range, float recoil) {
    WeaponSpec s;
    s.name = name;
    s.sound = sound;
    s.damage = damage;
    s.pellets = pellets;
    s.roundsPerMinute = rpm;
    s.magazineSize = magazine;
    s.spareAmmunition = spare;
    s.reloadSeconds = reload;
    s.hipSpread = hip;
    s.zoomedSpread = zoomed;
    s.pelletSpread = pelletCone;
    s.zoomedFieldOfView = zoomFov;
    s.range = range;
    s.recoil = recoil;
    return s;
}

} // namespace

const std::array<WeaponSpec, WeaponTable::kCount>& WeaponTable::Specs() {
    using namespace fps_sounds;
    // name, sound, damage, pellets, rpm, magazine, spare, reload s, hip, zoomed, pellet cone, zoom fov,
    // range m, recoil
    static const std::array<WeaponSpec, kCount> specs = {
        Make("Pistol", kPistol, 25, 1, 300, 12, 60, 1.4f, 2.5f, 1.2f, 0, 50, 80, 1.5f),
        Make("SCRifle", kSCRifle, 32, 1, 600, 30, 120, 2.2f, 2.0f, 0.5f, 0, 40, 100, 0.8f),
        Make("AMRifle", kAMRifle, 45, 1, 300, 20, 60, 2.8f, 3.0f, 0.05f, 0, 12, 150, 3.0f),
        Make("CQ16", kCQ16, 34, 1, 800, 30, 120, 1.8f, 2.0f, 0.6f, 0, 45, 100, 0.7f),
        Make("SMG", kSMG, 48, 1, 450, 40, 160, 2.4f, 2.0f, 0.8f, 0, 50, 150, 1.0f),
        Make("SMG3", kSMG3, 22, 1, 950, 50, 200, 1.6f, 2.0f, 0.8f, 0, 50, 150, 0.5f),
        Make("Slugger", kSlugger, 9, 8, 750, 50, 150, 1.6f, 2.0f, 1.0f, 3.5f, 50, 150, 1.8f),
    };
    return specs;
}

int WeaponTable::IndexOf(const char* name) {
    const auto& specs = Specs();
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (name && std::strcmp(specs[i].name, name) == 0) {
            return int(i);
        }
    }
    return -1;
}

} // namespace s30
