#include "frontend/MissionCatalogue.h"

namespace s30 {

namespace {

// "≥" as UTF-8, with the blank on each side that every condition text carries.
constexpr std::string_view kAtLeast = " \xE2\x89\xA5 ";

constexpr std::array<MissionTerms, MissionCatalogue::kMissionCount> kMissions{{
    {1, "SOLDIER! GET YOURSELF READY AND FIGHT FOR YOUR NATION.", "ELIMINATE ALL TARGETS.", 2, 1, 20, 100,
     1000},
    {2, "CLEAR YOUR AREA BY KILLING ALL THE TERRORISTS ON YOUR WAY.", "ELIMINATE ALL ENEMIES.", 3, 1, 25, 150,
     1500},
    {3, "FIGHT FOR THE SECURITY OF YOUR CITY AND MAKE YOUR PEOPLE SAFE.", "ELIMINATE ALL TERRORISTS.", 3, 2,
     30, 150, 1500},
    {4, "THEY WANT TO DESTROY YOUR PEACE, TEACH THEM LESSON WITH BULLETS.", "ELIMINATE ALL THREATS.", 3, 2,
     35, 150, 1500},
    {5, "DON'T LET THEM GO OUT OF YOUR SIGHT, CATCH AND PARCEL THEM TO HELL.",
     "ELIMINATE ALL HOSTILE THREATS.", 4, 2, 35, 200, 2000},
    {6, "YOUR PEOPLE ARE LOOKING FOR A FEARLESS HERO. FIGHT FOR THEM.", "ELIMINATE ALL TERRORISTS.", 4, 2, 35,
     200, 2000},
    {7, "DESTROY ALL DEADLY TERRORISTS AND SHOW THEM YOUR GUN POWER.", "ELIMINATE ALL ENEMY SOLDIERS.", 4, 3,
     40, 200, 2000},
    {8, "FIGHT LIKE A SPECIAL FORCES HERO AND MAKE YOUR NATION PROUD.", "KILL ALL TERRORIST MEMBERS.", 5, 3,
     40, 250, 2500},
    {9, "THEY ARE BACK WITH EXTRA FORCE, IT'S TIME TO SHOW YOUR STRENGTH.", "KILL ALL TERRORIST FORCES.", 5,
     4, 40, 250, 2500},
    {10, "IT'S A WAR OF GUN VS GUN, PROVE YOURSELF A BRAVE GUNFIGHTER.", "DESTROY ALL ENEMY SOLDIERS.", 6, 4,
     40, 300, 3000},
    {11, "SHOW YOUR GUN SKILLS AND UNLIMITED COMBAT POWER AGAINST THESE MONSTERS.", "DESTROY ALL THREATS.", 6,
     5, 45, 300, 3000},
    {12, "DON'T LET THEM RUIN YOUR COUNTRY, FIGHT TILL YOUR LAST BREATH.", "DESTROY ALL ENEMIES.", 7, 5, 45,
     350, 3500},
    {13, "JOIN SPECIAL FORCES SQUAD AND BEAT THESE BEASTS.", "ELIMINATE ALL BAD GUYS.", 7, 5, 50, 350, 3500},
    {14, "RESTORE YOUR COUNTRY'S PEACE BY CLEARING IT FROM TERRORISTS.", "DESTROY ALL HOSTILE THREATS.", 8, 6,
     50, 400, 4000},
    {15, "NO TIME TO STAY IDLE! JUST SHOOT, KILL & DESTROY.", "DESTROY ALL TARGETS.", 8, 7, 50, 400, 4000},
    {16, "IT'S ALL ABOUT SHOOTING STRATEGY AND SKILLS, DON'T LET YOURSELF LOSE.", "KILL ALL TARGETS.", 9, 7,
     50, 450, 4500},
    {17, "RAISE YOUR COURAGE AND BE A BATTLEFIELD COMMANDO WARRIOR.", "ELIMINATE ALL TARGETS.", 9, 8, 50, 450,
     4500},
    {18, "GET YOUR HANDS DIRTY WITH THEIR BLOOD AND PROTECT YOUR PEOPLE.", "KILL ALL ENEMIES.", 10, 8, 50,
     500, 5000},
    {19, "YOU ARE THE ONLY HOPE OF YOUR NATION, DON'T BREAK THEIR TRUST.", "ELIMINATE ALL THREATS.", 10, 9,
     50, 500, 5000},
    {20, "STRIKE BACK WITH UNLIMITED POWER AND CRUSH THEM ALL WITH SNIPER RIFLES.", "DESTROY ALL TARGETS.",
     10, 9, 55, 500, 5000},
    {21, "MAKE A COME BACK AND THIS TIME WITH DOUBLE POWER, PARCEL THEM TO HELL.", "DESTROY ALL TARGETS.", 11,
     9, 55, 550, 5500},
    {22, "HAVE FAITH IN YOURSELF AND YOUR FORCES, FIGHT TO SURVIVE IN BATTLEGROUND.",
     "KILL ALL ENEMY SOLDIERS.", 11, 10, 55, 550, 5500},
    {23, "MAKE THIS WAR THEIR LAST WAR AND SECURE YOUR CITY PERMANENTLY.", "PARCEL ALL TERRORISTS TO HELL.",
     12, 10, 55, 600, 6000},
    {24, "ENJOY BREATHTAKING ADVENTURE OF HEADSHOTS AND BLOW THEIR HEADS.", "BEAT ALL ENEMIES TILL DEATH.",
     12, 10, 60, 600, 6000},
    {25, "AIM, FIRE AND SHOOT TO KILL TILL THE LAST MAN STANDING IN BATTLEGROUND.",
     "SHOOT ALL ENEMY SOLDIERS.", 13, 11, 60, 650, 6500},
    {26, "DON'T LET YOUR CITY TO BECOME A BATTLEFIELD, MAKE IT HOME FOR YOUR PEOPLE.",
     "KILL ALL HOSTILE THREATS.", 13, 12, 60, 650, 6500, "%"},
    {27, "DON'T LET ESCAPE ANY SINGLE TARGET, BEAT THEM ALL WITH YOUR MODERN GUNS.",
     "SHOOT ALL ENEMY TARGETS.", 14, 12, 60, 700, 7000},
    {28, "LIVE LIFE OF AN ARMY COMMANDO AND SPECIAL FORCES MEMBER, CLEAR THE ENTIRE AREA.",
     "KILL ALL DEADLY TERRORISTS.", 14, 12, 65, 700, 7000},
    {29, "ACCOMPLISH YOUR MISSION WITH DEAD BODIES OF BLOODY TERRORISTS AND GANGSTERS.",
     "SHOOT ALL HOSTILE THREATS.", 15, 12, 70, 750, 7500},
    {30, "MAKE YOUR NATION PROUD AND END YOUR TASK BY ELIMINATING ALL DEADLY THREATS.",
     "DESTROY ALL TERRORIST GROUPS.", 15, 13, 75, 750, 7500},
}};

// Entry n sits at index n - 1; Find relies on it.
constexpr bool NumberedInOrder() {
    for (std::size_t i = 0; i < kMissions.size(); ++i) {
        if (kMissions[i].number != int(i) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(NumberedInOrder(), "missions must be listed 1 to 30 in order");

} // namespace

const MissionTerms* MissionCatalogue::Find(int _levelId) {
    if (_levelId < 1 || _levelId > kMissionCount) {
        return nullptr;
    }
    return &kMissions[std::size_t(_levelId - 1)];
}

const std::array<MissionTerms, MissionCatalogue::kMissionCount>& MissionCatalogue::All() {
    return kMissions;
}

std::string MissionCatalogue::Title(const MissionTerms& terms) {
    return "MISSION " + std::to_string(terms.number);
}

std::string MissionCatalogue::RewardText(int amount) {
    return "+" + std::to_string(amount);
}

std::string MissionCatalogue::Star2Text(const MissionTerms& terms) {
    return "ACCOMPLISH WITH HEADSHOTS" + std::string(kAtLeast) + std::to_string(terms.headshots);
}

std::string MissionCatalogue::Star3Text(const MissionTerms& terms) {
    return "ACCOMPLISH WITH TIME" + std::string(kAtLeast) + std::to_string(terms.timeLeft) +
           std::string(terms.timeUnit);
}

} // namespace s30
