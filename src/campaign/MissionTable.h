/*
 * Lays the campaign out as constant data: small structs nest into Mission, and kMissions is built
 * from them at compile time, so nothing has to be loaded or called first. The count is taken from
 * the array and becomes the upper bound of MissionNumber, and the assertion at the end ties each
 * row's number to its index. Rows name most fields with designated initialisers, which must follow
 * the order of declaration, so reordering members means reordering the rows. The texts are views
 * of string literals, which last as long as the program, so a copied row stays valid.
 */
#pragma once
// The campaign: every mission as one row. A row holds all a mission is made of: the briefing typed
// out on the selection screen, the three star terms and the rewards, the clock's starting time, the
// enemy group (its size, and the zone the level generator places it in), how well its enemies fight,
// the lighting it is played in, the colours of its ground and walls, and where the player starts. The mission
// count is the table's length; the level generator reads this table through tools/missionexport, and a test
// checks the committed level file against it.
#include <array>
#include <string_view>

#include "platform/fps/EnemySkill.h"
#include "platform/level/SurfacePalette.h"
#include "platform/render/LightingLook.h"

namespace s30 {

// What earns the three stars, and what a won mission pays. The first star's threshold is the
// group's size: every enemy down.
struct MissionTerms {
    // Wording only; the number to beat is group.enemies. The text can therefore differ from
    // mission to mission ("ELIMINATE ALL TARGETS." in the first, "DESTROY ALL TERRORIST GROUPS."
    // in the last) without changing the term. As a view it does not own its characters, so it
    // should point at a literal.
    std::string_view star1;
    // Stays below the group's size in every row: 1 of 2 enemies in mission 1, 13 of 15 in mission
    // 30. The two numbers sit in different structs and the assertion at the end does not compare
    // them, so check both when changing either. The value never falls from one mission to the
    // next.
    int headshots = 0;
    // Counts what remains, not what was used, so it has to be read against timeLimitSeconds.
    // Mission 1 wants 20 of 120 seconds left, which allows 100 seconds of play. From mission 23 on
    // the limit stays at 960, so a larger value here shortens the time allowed: 960 - 55 = 905
    // seconds in mission 23, but 960 - 75 = 885 in mission 30.
    int timeLeft = 0; // seconds still on the clock
    // Unit after the time threshold in the third star's text; one mission words it as a share.
    std::string_view timeUnit = "S";
    // Follows the group's size at 50 for each enemy: 2 enemies pay 100 in mission 1, 15 pay 750 in
    // mission 30. It is written out in each row, not computed, so a change to a group's size does
    // not carry over to the reward.
    int gold = 0;
    // Ten times the gold in every row, or 500 for each enemy: 1000 for the 2 enemies of mission 1
    // and 7500 for the 15 of mission 30. This too is a separate literal to be changed by hand.
    int cash = 0;
};

// A rectangle on the ground, in level metres.
struct GroundArea {
    // The lower corner comes first, and in every row x0 < x1 and z0 < z1. The rows fill the four
    // values by position, as {x0, z0, x1, z1}; since all are floats, reordering these members
    // would still compile and move every zone. Going by the rows' descriptions, x grows toward the
    // east and z toward the north: the west checkpoint has negative x, and the compound's north
    // gate is approached from z = 36.
    float x0 = 0.0f;
    float z0 = 0.0f;
    // The upper corner, not a width and depth. Mission 1's {-76, -4, -50, 16} is 26 metres along x
    // (-50 + 76) and 20 along z (16 + 4).
    float x1 = 0.0f;
    float z1 = 0.0f;
};

// How many enemies a mission has and where they stand, the place given once as numbers and once as
// words.
struct MissionGroup {
    // Other values in the row lean on this one: it is the first star's threshold, the headshot
    // term stays below it, and gold and cash are in proportion to it. Going from 6 enemies to 7,
    // as between missions 11 and 12, takes gold from 300 to 350 and cash from 3000 to 3500. Sizes
    // never fall from one mission to the next.
    int enemies = 0;
    // Where the level generator places the enemies, out of sight of the spawn point.
    GroundArea zone;
    // Describes in words the place that the zone gives in numbers, so moving a zone means
    // rewording this as well. It can also say what the zone cannot: missions 17, 24 and 30 share
    // the zone {-29, -29, 29, 29}, and only the text and the spawn point tell the east, west and
    // north gates apart.
    std::string_view where;
};

// A point on the ground; the level file adds the height there and the heading toward the group.
struct GroundPoint {
    // The rows give the point by position, as {x, z}, so the second number is z and not a height.
    // Swapping the members would compile and mirror every starting point: mission 17's {40, 0},
    // east of the compound, would become a point north of it.
    float x = 0.0f;
    float z = 0.0f;
};

// The row type of the table. Its plain fields have defaults, so a row that leaves one out still
// builds and takes the default silently: without .look a mission would be played at noon. When
// adding a field, choose a default that suits the existing rows or fill it in for each of them.
struct Mission {
    // Written out in each row so that the table can be read without counting. The default 0 is no
    // valid mission number, so a row that forgets its number stops the build at the assertion
    // below.
    int number = 0;
    std::string_view briefing;
    MissionTerms terms;
    // Starts at 120 and never falls. Up to mission 16 it is one minute for each enemy (9 enemies,
    // 540 seconds); missions 17 to 22 add a minute each whatever the group's size, reaching 900,
    // and from mission 23 on it stays at 960. It must stay above terms.timeLeft where that is in
    // seconds, or the time star would be out of reach from the start.
    int timeLimitSeconds = 0;
    MissionGroup group;
    // Each row's level is (number - 1) / 29.0f, as 30 missions have 29 steps between them: mission
    // 15 gets 14 / 29, about 0.48. The divisor has to be a float, because integer division would
    // give 0 for every mission but the last. Adding a mission while keeping the range from 0 to 1
    // means changing the divisor in every row.
    EnemySkill skill;
    // No two neighbouring missions share a look, and Night is kept for every fifth mission from
    // the tenth on: 10, 15, 20, 25 and 30. A row inserted in the middle would shift that rhythm
    // for the ones after it.
    LightingLook look = LightingLook::Noon;
    // The rows go round Desert, Clay, Dust and Steppe in that order, so the palette follows from
    // the number: mission 30 is at index 29, 29 % 4 is 1, and that is Clay. Missions that share a
    // place still differ in colour this way; the compound of missions 17, 24 and 30 is Desert,
    // Steppe and Clay.
    SurfacePalette palette = SurfacePalette::Desert;
    // Do not assume that this point lies outside group.zone. Mission 26 starts at (45, 25), just
    // inside a corner of its zone, which runs from 44 to 98 in x and from 20 to 96 in z. Changing
    // either the point or the zone affects which places in the zone are out of sight of the
    // player.
    GroundPoint spawn;
};

// Harder missions come later: the enemies' skill runs evenly, in 29 steps, from 0 in the first
// mission to 1 in the last (they react sooner, aim tighter and quicker, and move more briskly), and
// the groups grow.
inline constexpr auto kMissions = std::to_array<Mission>({
    {.number = 1,
     .briefing = "SOLDIER! GET YOURSELF READY AND FIGHT FOR YOUR NATION.",
     .terms = {.star1 = "ELIMINATE ALL TARGETS.", .headshots = 1, .timeLeft = 20, .gold = 100, .cash = 1000},
     .timeLimitSeconds = 120,
     .group = {.enemies = 2, .zone = {-76.0f, -4.0f, -50.0f, 16.0f}, .where = "the west checkpoint"},
     .skill = {.level = 0 / 29.0f},
     .look = LightingLook::Morning,
     .palette = SurfacePalette::Desert,
     .spawn = {-64.0f, -30.0f}},
    {.number = 2,
     .briefing = "CLEAR YOUR AREA BY KILLING ALL THE TERRORISTS ON YOUR WAY.",
     .terms = {.star1 = "ELIMINATE ALL ENEMIES.", .headshots = 1, .timeLeft = 25, .gold = 150, .cash = 1500},
     .timeLimitSeconds = 180,
     .group = {.enemies = 3,
               .zone = {-76.0f, 40.0f, -40.0f, 68.0f},
               .where = "the south-west streets of the town"},
     .skill = {.level = 1 / 29.0f},
     .look = LightingLook::Noon,
     .palette = SurfacePalette::Clay,
     .spawn = {-62.0f, 30.0f}},
    {.number = 3,
     .briefing = "FIGHT FOR THE SECURITY OF YOUR CITY AND MAKE YOUR PEOPLE SAFE.",
     .terms =
         {.star1 = "ELIMINATE ALL TERRORISTS.", .headshots = 2, .timeLeft = 30, .gold = 150, .cash = 1500},
     .timeLimitSeconds = 180,
     .group = {.enemies = 3, .zone = {68.0f, -16.0f, 96.0f, 22.0f}, .where = "the depot's loading yard"},
     .skill = {.level = 2 / 29.0f},
     .look = LightingLook::Overcast,
     .palette = SurfacePalette::Dust,
     .spawn = {58.0f, -16.0f}},
    {.number = 4,
     .briefing = "THEY WANT TO DESTROY YOUR PEACE, TEACH THEM LESSON WITH BULLETS.",
     .terms = {.star1 = "ELIMINATE ALL THREATS.", .headshots = 2, .timeLeft = 35, .gold = 150, .cash = 1500},
     .timeLimitSeconds = 180,
     .group = {.enemies = 3, .zone = {-10.5f, 9.5f, 10.5f, 22.5f}, .where = "inside the headquarters"},
     .skill = {.level = 3 / 29.0f},
     .look = LightingLook::Dusk,
     .palette = SurfacePalette::Steppe,
     .spawn = {0.0f, -36.0f}},
    {.number = 5,
     .briefing = "DON'T LET THEM GO OUT OF YOUR SIGHT, CATCH AND PARCEL THEM TO HELL.",
     .terms = {.star1 = "ELIMINATE ALL HOSTILE THREATS.",
               .headshots = 2,
               .timeLeft = 35,
               .gold = 200,
               .cash = 2000},
     .timeLimitSeconds = 240,
     .group = {.enemies = 4,
               .zone = {-96.0f, -96.0f, -55.0f, -70.0f},
               .where = "the farmhouse at the west end of the field"},
     .skill = {.level = 4 / 29.0f},
     .look = LightingLook::Noon,
     .palette = SurfacePalette::Desert,
     .spawn = {-70.0f, -46.0f}},
    {.number = 6,
     .briefing = "YOUR PEOPLE ARE LOOKING FOR A FEARLESS HERO. FIGHT FOR THEM.",
     .terms =
         {.star1 = "ELIMINATE ALL TERRORISTS.", .headshots = 2, .timeLeft = 35, .gold = 200, .cash = 2000},
     .timeLimitSeconds = 240,
     .group = {.enemies = 4,
               .zone = {-46.0f, 50.0f, -4.0f, 80.0f},
               .where = "the market square and the streets round it"},
     .skill = {.level = 5 / 29.0f},
     .look = LightingLook::Morning,
     .palette = SurfacePalette::Clay,
     .spawn = {-20.0f, 34.0f}},
    {.number = 7,
     .briefing = "DESTROY ALL DEADLY TERRORISTS AND SHOW THEM YOUR GUN POWER.",
     .terms = {.star1 = "ELIMINATE ALL ENEMY SOLDIERS.",
               .headshots = 3,
               .timeLeft = 40,
               .gold = 200,
               .cash = 2000},
     .timeLimitSeconds = 240,
     .group = {.enemies = 4,
               .zone = {46.0f, 30.0f, 71.0f, 66.0f},
               .where = "between the shipping containers"},
     .skill = {.level = 6 / 29.0f},
     .look = LightingLook::Overcast,
     .palette = SurfacePalette::Dust,
     .spawn = {44.0f, 22.0f}},
    {.number = 8,
     .briefing = "FIGHT LIKE A SPECIAL FORCES HERO AND MAKE YOUR NATION PROUD.",
     .terms =
         {.star1 = "KILL ALL TERRORIST MEMBERS.", .headshots = 3, .timeLeft = 40, .gold = 250, .cash = 2500},
     .timeLimitSeconds = 300,
     .group = {.enemies = 5,
               .zone = {4.0f, -2.0f, 29.0f, 22.0f},
               .where = "the compound's north-east yard and garage"},
     .skill = {.level = 7 / 29.0f},
     .look = LightingLook::Noon,
     .palette = SurfacePalette::Steppe,
     .spawn = {22.0f, 37.0f}},
    {.number = 9,
     .briefing = "THEY ARE BACK WITH EXTRA FORCE, IT'S TIME TO SHOW YOUR STRENGTH.",
     .terms =
         {.star1 = "KILL ALL TERRORIST FORCES.", .headshots = 4, .timeLeft = 40, .gold = 250, .cash = 2500},
     .timeLimitSeconds = 300,
     .group = {.enemies = 5, .zone = {-96.0f, -38.0f, -70.0f, -8.0f}, .where = "the fuel depot"},
     .skill = {.level = 8 / 29.0f},
     .look = LightingLook::Dusk,
     .palette = SurfacePalette::Desert,
     .spawn = {-54.0f, -26.0f}},
    {.number = 10,
     .briefing = "IT'S A WAR OF GUN VS GUN, PROVE YOURSELF A BRAVE GUNFIGHTER.",
     .terms =
         {.star1 = "DESTROY ALL ENEMY SOLDIERS.", .headshots = 4, .timeLeft = 40, .gold = 300, .cash = 3000},
     .timeLimitSeconds = 360,
     .group = {.enemies = 6, .zone = {4.0f, 40.0f, 40.0f, 96.0f}, .where = "the east side of the town"},
     .skill = {.level = 9 / 29.0f},
     .look = LightingLook::Night,
     .palette = SurfacePalette::Clay,
     .spawn = {20.0f, 34.0f}},
    {.number = 11,
     .briefing = "SHOW YOUR GUN SKILLS AND UNLIMITED COMBAT POWER AGAINST THESE MONSTERS.",
     .terms = {.star1 = "DESTROY ALL THREATS.", .headshots = 5, .timeLeft = 45, .gold = 300, .cash = 3000},
     .timeLimitSeconds = 360,
     .group = {.enemies = 6, .zone = {57.0f, 74.0f, 83.0f, 89.0f}, .where = "the north warehouse"},
     .skill = {.level = 10 / 29.0f},
     .look = LightingLook::Morning,
     .palette = SurfacePalette::Dust,
     .spawn = {45.0f, 72.0f}},
    {.number = 12,
     .briefing = "DON'T LET THEM RUIN YOUR COUNTRY, FIGHT TILL YOUR LAST BREATH.",
     .terms = {.star1 = "DESTROY ALL ENEMIES.", .headshots = 5, .timeLeft = 45, .gold = 350, .cash = 3500},
     .timeLimitSeconds = 420,
     .group = {.enemies = 7,
               .zone = {-22.0f, -92.0f, 24.0f, -56.0f},
               .where = "the huts and berms in the middle of the field"},
     .skill = {.level = 11 / 29.0f},
     .look = LightingLook::Noon,
     .palette = SurfacePalette::Steppe,
     .spawn = {-22.0f, -40.0f}},
    {.number = 13,
     .briefing = "JOIN SPECIAL FORCES SQUAD AND BEAT THESE BEASTS.",
     .terms = {.star1 = "ELIMINATE ALL BAD GUYS.", .headshots = 5, .timeLeft = 50, .gold = 350, .cash = 3500},
     .timeLimitSeconds = 420,
     .group = {.enemies = 7,
               .zone = {-29.0f, -29.0f, 29.0f, -6.0f},
               .where = "the compound's south yard and barracks"},
     .skill = {.level = 12 / 29.0f},
     .look = LightingLook::Overcast,
     .palette = SurfacePalette::Desert,
     .spawn = {-38.0f, -8.0f}},
    {.number = 14,
     .briefing = "RESTORE YOUR COUNTRY'S PEACE BY CLEARING IT FROM TERRORISTS.",
     .terms =
         {.star1 = "DESTROY ALL HOSTILE THREATS.", .headshots = 6, .timeLeft = 50, .gold = 400, .cash = 4000},
     .timeLimitSeconds = 480,
     .group = {.enemies = 8, .zone = {-96.0f, 2.0f, -70.0f, 34.0f}, .where = "the motor pool"},
     .skill = {.level = 13 / 29.0f},
     .look = LightingLook::Dusk,
     .palette = SurfacePalette::Clay,
     .spawn = {-60.0f, -6.0f}},
    {.number = 15,
     .briefing = "NO TIME TO STAY IDLE! JUST SHOOT, KILL & DESTROY.",
     .terms = {.star1 = "DESTROY ALL TARGETS.", .headshots = 7, .timeLeft = 50, .gold = 400, .cash = 4000},
     .timeLimitSeconds = 480,
     .group = {.enemies = 8,
               .zone = {-98.0f, 50.0f, -58.0f, 98.0f},
               .where = "the narrow alleys of the old town"},
     .skill = {.level = 14 / 29.0f},
     .look = LightingLook::Night,
     .palette = SurfacePalette::Dust,
     .spawn = {-96.0f, 36.0f}},
    {.number = 16,
     .briefing = "IT'S ALL ABOUT SHOOTING STRATEGY AND SKILLS, DON'T LET YOURSELF LOSE.",
     .terms = {.star1 = "KILL ALL TARGETS.", .headshots = 7, .timeLeft = 50, .gold = 450, .cash = 4500},
     .timeLimitSeconds = 540,
     .group = {.enemies = 9, .zone = {44.0f, -22.0f, 98.0f, 30.0f}, .where = "the whole depot yard"},
     .skill = {.level = 15 / 29.0f},
     .look = LightingLook::Morning,
     .palette = SurfacePalette::Steppe,
     .spawn = {40.0f, -26.0f}},
    {.number = 17,
     .briefing = "RAISE YOUR COURAGE AND BE A BATTLEFIELD COMMANDO WARRIOR.",
     .terms = {.star1 = "ELIMINATE ALL TARGETS.", .headshots = 8, .timeLeft = 50, .gold = 450, .cash = 4500},
     .timeLimitSeconds = 600,
     .group = {.enemies = 9,
               .zone = {-29.0f, -29.0f, 29.0f, 29.0f},
               .where = "the compound, entered from the east gate"},
     .skill = {.level = 16 / 29.0f},
     .look = LightingLook::Noon,
     .palette = SurfacePalette::Desert,
     .spawn = {40.0f, 0.0f}},
    {.number = 18,
     .briefing = "GET YOUR HANDS DIRTY WITH THEIR BLOOD AND PROTECT YOUR PEOPLE.",
     .terms = {.star1 = "KILL ALL ENEMIES.", .headshots = 8, .timeLeft = 50, .gold = 500, .cash = 5000},
     .timeLimitSeconds = 660,
     .group = {.enemies = 10,
               .zone = {30.0f, -98.0f, 98.0f, -46.0f},
               .where = "the east end of the field and the barn"},
     .skill = {.level = 17 / 29.0f},
     .look = LightingLook::Overcast,
     .palette = SurfacePalette::Clay,
     .spawn = {34.0f, -42.0f}},
    {.number = 19,
     .briefing = "YOU ARE THE ONLY HOPE OF YOUR NATION, DON'T BREAK THEIR TRUST.",
     .terms = {.star1 = "ELIMINATE ALL THREATS.", .headshots = 9, .timeLeft = 50, .gold = 500, .cash = 5000},
     .timeLimitSeconds = 720,
     .group = {.enemies = 10, .zone = {-62.0f, 40.0f, 4.0f, 92.0f}, .where = "the heart of the town"},
     .skill = {.level = 18 / 29.0f},
     .look = LightingLook::Dusk,
     .palette = SurfacePalette::Dust,
     .spawn = {-30.0f, 98.0f}},
    {.number = 20,
     .briefing = "STRIKE BACK WITH UNLIMITED POWER AND CRUSH THEM ALL WITH SNIPER RIFLES.",
     .terms = {.star1 = "DESTROY ALL TARGETS.", .headshots = 9, .timeLeft = 55, .gold = 500, .cash = 5000},
     .timeLimitSeconds = 780,
     .group = {.enemies = 10,
               .zone = {-62.0f, -98.0f, -24.0f, -46.0f},
               .where = "the long field, from the sniper bunker"},
     .skill = {.level = 19 / 29.0f},
     .look = LightingLook::Night,
     .palette = SurfacePalette::Steppe,
     .spawn = {-92.0f, -62.0f}},
    {.number = 21,
     .briefing = "MAKE A COME BACK AND THIS TIME WITH DOUBLE POWER, PARCEL THEM TO HELL.",
     .terms = {.star1 = "DESTROY ALL TARGETS.", .headshots = 9, .timeLeft = 55, .gold = 550, .cash = 5500},
     .timeLimitSeconds = 840,
     .group = {.enemies = 11,
               .zone = {46.0f, 30.0f, 98.0f, 70.0f},
               .where = "the containers and the east warehouse"},
     .skill = {.level = 20 / 29.0f},
     .look = LightingLook::Morning,
     .palette = SurfacePalette::Desert,
     .spawn = {96.0f, 22.0f}},
    {.number = 22,
     .briefing = "HAVE FAITH IN YOURSELF AND YOUR FORCES, FIGHT TO SURVIVE IN BATTLEGROUND.",
     .terms =
         {.star1 = "KILL ALL ENEMY SOLDIERS.", .headshots = 10, .timeLeft = 55, .gold = 550, .cash = 5500},
     .timeLimitSeconds = 900,
     .group = {.enemies = 11,
               .zone = {-60.0f, -36.0f, -33.0f, 36.0f},
               .where = "the huts and broken walls west of the compound"},
     .skill = {.level = 21 / 29.0f},
     .look = LightingLook::Noon,
     .palette = SurfacePalette::Clay,
     .spawn = {-34.0f, -40.0f}},
    {.number = 23,
     .briefing = "MAKE THIS WAR THEIR LAST WAR AND SECURE YOUR CITY PERMANENTLY.",
     .terms = {.star1 = "PARCEL ALL TERRORISTS TO HELL.",
               .headshots = 10,
               .timeLeft = 55,
               .gold = 600,
               .cash = 6000},
     .timeLimitSeconds = 960,
     .group = {.enemies = 12, .zone = {-98.0f, 40.0f, -30.0f, 98.0f}, .where = "the west half of the town"},
     .skill = {.level = 22 / 29.0f},
     .look = LightingLook::Dusk,
     .palette = SurfacePalette::Dust,
     .spawn = {-40.0f, 34.0f}},
    {.number = 24,
     .briefing = "ENJOY BREATHTAKING ADVENTURE OF HEADSHOTS AND BLOW THEIR HEADS.",
     .terms = {.star1 = "BEAT ALL ENEMIES TILL DEATH.",
               .headshots = 10,
               .timeLeft = 60,
               .gold = 600,
               .cash = 6000},
     .timeLimitSeconds = 960,
     .group = {.enemies = 12,
               .zone = {-29.0f, -29.0f, 29.0f, 29.0f},
               .where = "the compound, entered from the west gate"},
     .skill = {.level = 23 / 29.0f},
     .look = LightingLook::Overcast,
     .palette = SurfacePalette::Steppe,
     .spawn = {-38.0f, 16.0f}},
    {.number = 25,
     .briefing = "AIM, FIRE AND SHOOT TO KILL TILL THE LAST MAN STANDING IN BATTLEGROUND.",
     .terms =
         {.star1 = "SHOOT ALL ENEMY SOLDIERS.", .headshots = 11, .timeLeft = 60, .gold = 650, .cash = 6500},
     .timeLimitSeconds = 960,
     .group = {.enemies = 13,
               .zone = {-62.0f, -96.0f, 62.0f, -46.0f},
               .where = "the whole field, from its south edge"},
     .skill = {.level = 24 / 29.0f},
     .look = LightingLook::Night,
     .palette = SurfacePalette::Desert,
     .spawn = {0.0f, -98.0f}},
    {.number = 26,
     .briefing = "DON'T LET YOUR CITY TO BECOME A BATTLEFIELD, MAKE IT HOME FOR YOUR PEOPLE.",
     .terms = {.star1 = "KILL ALL HOSTILE THREATS.",
               .headshots = 12,
               .timeLeft = 60,
               .timeUnit = "%",
               .gold = 650,
               .cash = 6500},
     .timeLimitSeconds = 960,
     .group = {.enemies = 13, .zone = {44.0f, 20.0f, 98.0f, 96.0f}, .where = "the north of the depot"},
     .skill = {.level = 25 / 29.0f},
     .look = LightingLook::Morning,
     .palette = SurfacePalette::Clay,
     .spawn = {45.0f, 25.0f}},
    {.number = 27,
     .briefing = "DON'T LET ESCAPE ANY SINGLE TARGET, BEAT THEM ALL WITH YOUR MODERN GUNS.",
     .terms =
         {.star1 = "SHOOT ALL ENEMY TARGETS.", .headshots = 12, .timeLeft = 60, .gold = 700, .cash = 7000},
     .timeLimitSeconds = 960,
     .group = {.enemies = 14,
               .zone = {-42.0f, 40.0f, 42.0f, 94.0f},
               .where = "the town along the main street"},
     .skill = {.level = 26 / 29.0f},
     .look = LightingLook::Noon,
     .palette = SurfacePalette::Dust,
     .spawn = {0.0f, 97.0f}},
    {.number = 28,
     .briefing = "LIVE LIFE OF AN ARMY COMMANDO AND SPECIAL FORCES MEMBER, CLEAR THE ENTIRE AREA.",
     .terms =
         {.star1 = "KILL ALL DEADLY TERRORISTS.", .headshots = 12, .timeLeft = 65, .gold = 700, .cash = 7000},
     .timeLimitSeconds = 960,
     .group = {.enemies = 14,
               .zone = {-98.0f, -40.0f, -45.0f, 36.0f},
               .where = "the checkpoint, fuel depot and motor pool"},
     .skill = {.level = 27 / 29.0f},
     .look = LightingLook::Overcast,
     .palette = SurfacePalette::Steppe,
     .spawn = {-36.0f, -2.0f}},
    {.number = 29,
     .briefing = "ACCOMPLISH YOUR MISSION WITH DEAD BODIES OF BLOODY TERRORISTS AND GANGSTERS.",
     .terms =
         {.star1 = "SHOOT ALL HOSTILE THREATS.", .headshots = 12, .timeLeft = 70, .gold = 750, .cash = 7500},
     .timeLimitSeconds = 960,
     .group = {.enemies = 15,
               .zone = {8.0f, -26.0f, 98.0f, 26.0f},
               .where = "the depot and the compound's east side"},
     .skill = {.level = 28 / 29.0f},
     .look = LightingLook::Dusk,
     .palette = SurfacePalette::Desert,
     .spawn = {30.0f, -40.0f}},
    {.number = 30,
     .briefing = "MAKE YOUR NATION PROUD AND END YOUR TASK BY ELIMINATING ALL DEADLY THREATS.",
     .terms = {.star1 = "DESTROY ALL TERRORIST GROUPS.",
               .headshots = 13,
               .timeLeft = 75,
               .gold = 750,
               .cash = 7500},
     .timeLimitSeconds = 960,
     .group = {.enemies = 15,
               .zone = {-29.0f, -29.0f, 29.0f, 29.0f},
               .where = "the compound, stormed from the north gate"},
     .skill = {.level = 29 / 29.0f},
     .look = LightingLook::Night,
     .palette = SurfacePalette::Clay,
     .spawn = {0.0f, 36.0f}},
});

// Follows the table by itself: a row added at the end raises MissionNumber::kLast, and with it the
// range that From and Parse accept. The cast turns the array's unsigned size into the int that
// mission numbers use.
inline constexpr int kMissionCount = int(kMissions.size());

// Row n sits at index n - 1; MissionNumber relies on it.
constexpr bool MissionsNumberedInOrder() {
    for (std::size_t i = 0; i < kMissions.size(); ++i) {
        // Index 0 must hold 1 and index 29 must hold 30. A repeated, skipped or misplaced number
        // all fail here: if 7 were listed twice, the second would sit at index 7, where 8 is
        // expected. The index is cast so that signed is compared with signed.
        if (kMissions[i].number != int(i) + 1) {
            return false;
        }
    }
    return true;
}
// Stops the build when the order is broken, because MissionNumber::row() takes the row at number -
// 1 without looking at its number field and would return the wrong mission. Only the numbering is
// checked; the patterns in rewards, time, skill and palette are kept by hand.
static_assert(MissionsNumberedInOrder(), "missions must be listed from 1 in order");

} // namespace s30
