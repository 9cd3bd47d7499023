// Writes the mission table as JSON for the level generator (tools/levelgen), so the generator places
// each mission's spawn point and enemy group from the same rows the game plays.
//
//   s30_missionexport OUT.json
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "campaign/MissionTable.h"

namespace {

nlohmann::json MissionJson(const s30::Mission& mission) {
    const s30::GroundArea& zone = mission.group.zone;
    return {{"number", mission.number},
            {"spawn", {mission.spawn.x, mission.spawn.z}},
            {"group",
             {{"enemies", mission.group.enemies},
              {"zone", {zone.x0, zone.z0, zone.x1, zone.z1}},
              {"where", mission.group.where}}},
            {"timeLimitSeconds", mission.timeLimitSeconds},
            {"look", s30::LightingLookName(mission.look)}};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: s30_missionexport OUT.json\n");
        return 2;
    }
    nlohmann::json missions = nlohmann::json::array();
    for (const s30::Mission& mission : s30::kMissions) {
        missions.push_back(MissionJson(mission));
    }
    std::ofstream out(argv[1]);
    out << nlohmann::json{{"missions", missions}}.dump(2) << "\n";
    if (!out) {
        std::fprintf(stderr, "s30_missionexport: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
