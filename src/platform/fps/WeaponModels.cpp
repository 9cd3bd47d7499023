/*
 * Turns a flat side-view drawing of a weapon into the solid meshes seen in first person, together
 * with the arms that hold it. BuildWeaponModel looks the weapon up by name in a table of designs,
 * converts each part from picture pixels to metres measured from the grip, and makes it a prism, a
 * cylinder or a sight housing. Pieces are coloured one by one and then merged into two meshes,
 * body and magazine. The hand, sight and muzzle points go through the same conversion, so they
 * stay aligned with the shapes when a drawing or its scale changes.
 */
#include "platform/fps/WeaponModels.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/render/MeshBuilders.h"

namespace s30 {

namespace {

enum class Finish { Steel, DarkSteel, Polymer, Tan, Wood };

glm::vec4 Colour(Finish finish) {
    switch (finish) {
    case Finish::Steel:
        return {0.36f, 0.39f, 0.42f, 1.0f};
    case Finish::DarkSteel:
        return {0.17f, 0.19f, 0.21f, 1.0f};
    case Finish::Polymer:
        return {0.33f, 0.38f, 0.19f, 1.0f};
    case Finish::Tan:
        return {0.68f, 0.58f, 0.38f, 1.0f};
    case Finish::Wood:
        return {0.50f, 0.29f, 0.13f, 1.0f};
    }
    // Reached only by a value outside the enumeration; white makes such a part stand out.
    return glm::vec4(1.0f);
}

constexpr glm::vec4 kSkin{0.80f, 0.62f, 0.48f, 1.0f};
constexpr glm::vec4 kGlove{0.22f, 0.21f, 0.19f, 1.0f};
constexpr glm::vec4 kSleeve{0.33f, 0.37f, 0.25f, 1.0f};
constexpr glm::vec4 kCuff{0.25f, 0.28f, 0.19f, 1.0f};
constexpr glm::vec4 kRedDot{1.0f, 0.12f, 0.06f, 1.0f};

// A part of a side view, in the picture's pixels (x toward the muzzle, y down).
struct Part {
    enum class Kind { Outline, Tube, RedDot } kind;
    std::vector<glm::vec2> points; // the outline; a tube's two end centres; a red dot's two corners
    float size;                    // thickness across; a tube's radius
    Finish finish;
    // Sends the piece to the separate magazine mesh. It is ignored for a red dot, which always
    // joins the body.
    bool magazine = false;
};

Part Outline(std::initializer_list<glm::vec2> points, float thickness, Finish finish, bool magazine = false) {
    return {Part::Kind::Outline, points, thickness, finish, magazine};
}
// Given the upper left corner and then the lower right, the points run clockwise on the picture,
// the same sense as the outlines written out in the table.
Part Rect(float x0, float y0, float x1, float y1, float thickness, Finish finish, bool magazine = false) {
    return {Part::Kind::Outline, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, thickness, finish, magazine};
}
// Both ends share one height, so a tube runs level along the weapon. The ends must differ, since
// the direction between them is normalised later.
Part Tube(float x0, float x1, float y, float radius, Finish finish) {
    return {Part::Kind::Tube, {{x0, y}, {x1, y}}, radius, finish};
}
// A red-dot sight's box housing, open along the line of sight (which runs through its middle).
Part RedDot(float x0, float y0, float x1, float y1, float thickness) {
    // The first corner must be the rear upper one and the second the front lower one:
    // RedDotHousing subtracts them in that order to get a positive height and length.
    return {Part::Kind::RedDot, {{x0, y0}, {x1, y1}}, thickness, Finish::DarkSteel};
}

struct Design {
    std::string_view name;
    // Scales positions, thicknesses and radii alike. The SCRifle spans pixels 22 to 490, so at
    // 0.0019 it comes out about 0.89 m long.
    float metresPerPixel;
    glm::vec2 grip;  // where the right hand holds
    glm::vec2 fore;  // where the left hand holds
    // For a design with a red dot this is the middle of the housing: on the SCRifle, corners (190,
    // 38) and (234, 58) give (212, 48). Moving one without the other would put the dot off the
    // line of sight.
    glm::vec2 sight; // the point on the line of sight nearest the eye
    glm::vec2 muzzle;
    glm::vec3 hip;     // the grip's place in the camera's space at the hip
    float aimDistance; // how far in front of the eye the sight sits when aimed
    std::vector<Part> parts;
};

// The table is built on the first call and kept, so the returned reference stays valid. Rows are
// found by name, which must equal the weapon's framework name, and their order doesn't matter. The
// values in a row are positional and follow the fields of Design.
const std::vector<Design>& Designs() {
    using F = Finish;
    static const std::vector<Design> designs = {
        {"Pistol",
         0.0011f,
         {78, 118},
         {74, 142},
         {56, 56},
         {214, 80},
         {0.1f, -0.125f, 0.34f},
         0.34f,
         {Outline({{52, 108}, {100, 106}, {96, 166}, {64, 168}, {46, 158}}, 22, F::Polymer),
          Rect(44, 92, 208, 112, 22, F::DarkSteel), Rect(40, 64, 214, 96, 24, F::Steel),
          Rect(194, 54, 202, 64, 5, F::DarkSteel), Rect(50, 54, 62, 64, 14, F::DarkSteel),
          Rect(106, 112, 134, 124, 6, F::DarkSteel), Rect(58, 150, 92, 174, 18, F::DarkSteel, true)}},
        {"SCRifle",
         0.0019f,
         {180, 118},
         {350, 100},
         {212, 48},
         {490, 85},
         {0.15f, -0.2f, 0.34f},
         0.16f,
         {Outline({{26, 78}, {126, 80}, {126, 108}, {60, 126}, {30, 132}, {22, 128}}, 14, F::Polymer),
          Rect(120, 70, 306, 106, 18, F::Steel),
          Outline({{168, 104}, {196, 104}, {186, 152}, {160, 150}}, 14, F::Polymer),
          Outline({{232, 104}, {266, 104}, {278, 150}, {252, 160}, {242, 132}}, 12, F::DarkSteel, true),
          Rect(300, 72, 404, 100, 20, F::Polymer), Tube(400, 468, 85.5f, 4.5f, F::Steel),
          Tube(462, 490, 85.5f, 8, F::DarkSteel), Rect(380, 58, 388, 72, 4, F::DarkSteel),
          Rect(140, 63, 300, 70, 10, F::DarkSteel), RedDot(190, 38, 234, 58, 20),
          Rect(198, 58, 226, 64, 10, F::DarkSteel), Rect(140, 118, 164, 124, 4, F::DarkSteel)}},
        {"AMRifle",
         0.0019f,
         {168, 122},
         {330, 106},
         {150, 53},
         {504, 94},
         {0.15f, -0.205f, 0.34f},
         0.1f,
         {Outline({{14, 84}, {128, 84}, {128, 114}, {70, 120}, {30, 144}, {14, 144}}, 14, F::DarkSteel),
          Rect(122, 80, 280, 112, 20, F::Steel),
          Outline({{156, 110}, {182, 110}, {174, 156}, {150, 154}}, 14, F::DarkSteel),
          Rect(206, 110, 240, 158, 12, F::DarkSteel, true), Rect(276, 84, 380, 106, 20, F::DarkSteel),
          Tube(376, 468, 94.5f, 5.5f, F::Steel), Tube(462, 504, 94, 12, F::DarkSteel),
          Rect(172, 60, 204, 82, 10, F::DarkSteel), Rect(248, 60, 280, 82, 10, F::DarkSteel),
          Tube(150, 330, 53, 9, F::DarkSteel), Tube(296, 348, 53, 18, F::DarkSteel),
          Tube(120, 160, 53, 12, F::DarkSteel), Rect(214, 34, 232, 46, 10, F::Steel),
          Rect(362, 105, 440, 112, 6, F::Steel), Rect(128, 124, 152, 130, 4, F::DarkSteel)}},
        {"CQ16",
         0.0019f,
         {186, 116},
         {328, 112},
         {170, 52},
         {436, 84},
         {0.15f, -0.2f, 0.34f},
         0.15f,
         {Rect(60, 80, 140, 94, 12, F::DarkSteel),
          Outline({{40, 74}, {92, 76}, {96, 100}, {62, 124}, {40, 126}}, 14, F::Tan),
          Rect(134, 70, 296, 104, 18, F::Steel),
          Outline({{176, 102}, {202, 102}, {192, 148}, {168, 146}}, 14, F::Tan),
          Outline({{238, 102}, {268, 102}, {276, 146}, {250, 150}}, 12, F::Tan, true),
          Rect(290, 70, 374, 100, 20, F::Tan), Tube(370, 420, 84.5f, 4.5f, F::Steel),
          Tube(414, 436, 84.5f, 8.5f, F::DarkSteel), Rect(150, 63, 370, 70, 10, F::DarkSteel),
          Outline({{156, 63}, {166, 50}, {178, 50}, {180, 63}}, 6, F::DarkSteel),
          Outline({{354, 63}, {360, 48}, {366, 48}, {368, 63}}, 4, F::DarkSteel),
          Outline({{318, 100}, {338, 100}, {334, 132}, {320, 132}}, 10, F::DarkSteel),
          Rect(150, 116, 172, 122, 4, F::DarkSteel)}},
        {"SMG",
         0.0019f,
         {218, 118},
         {275, 112},
         {190, 56},
         {398, 86},
         {0.14f, -0.19f, 0.36f},
         0.17f,
         {Outline({{92, 74}, {172, 78}, {172, 98}, {100, 112}, {92, 110}}, 8, F::DarkSteel),
          Rect(166, 66, 336, 106, 20, F::Steel),
          Outline({{206, 104}, {236, 104}, {228, 152}, {200, 150}}, 14, F::Polymer),
          Rect(262, 104, 288, 164, 12, F::DarkSteel, true), Tube(332, 388, 86, 6, F::Steel),
          Tube(380, 398, 86, 10, F::DarkSteel), Rect(184, 56, 196, 66, 8, F::DarkSteel),
          Rect(316, 56, 324, 66, 4, F::DarkSteel), Rect(186, 116, 206, 122, 4, F::DarkSteel)}},
        {"SMG3",
         0.0019f,
         {196, 118},
         {363, 112},
         {222, 44},
         {472, 86},
         {0.15f, -0.2f, 0.34f},
         0.15f,
         {Outline({{46, 76}, {150, 80}, {150, 104}, {80, 122}, {50, 126}, {42, 122}}, 14, F::Polymer),
          Rect(144, 66, 330, 106, 18, F::DarkSteel),
          Outline({{186, 104}, {214, 104}, {204, 152}, {178, 150}}, 14, F::Polymer),
          Outline({{244, 104}, {272, 104}, {282, 168}, {256, 172}}, 12, F::DarkSteel, true),
          Rect(326, 72, 456, 100, 20, F::Steel),
          Outline({{352, 98}, {374, 98}, {372, 142}, {354, 142}}, 12, F::Polymer),
          Tube(452, 472, 86, 7, F::DarkSteel), Rect(160, 59, 320, 66, 10, F::DarkSteel),
          RedDot(200, 34, 244, 54, 20), Rect(208, 54, 236, 60, 10, F::DarkSteel),
          Rect(166, 116, 186, 122, 4, F::DarkSteel)}},
        {"Slugger",
         0.0019f,
         {142, 100},
         {346, 112},
         {200, 70},
         {498, 82},
         {0.15f, -0.195f, 0.34f},
         0.16f,
         {Outline({{12, 86}, {146, 82}, {146, 108}, {110, 112}, {40, 140}, {14, 142}}, 14, F::Wood),
          Outline({{130, 82}, {160, 82}, {150, 128}, {126, 124}}, 14, F::Wood),
          Rect(142, 72, 260, 108, 20, F::Steel), Tube(256, 498, 82, 6.5f, F::Steel),
          Tube(256, 470, 98, 6.5f, F::DarkSteel), Rect(300, 86, 392, 110, 24, F::Wood),
          Rect(486, 68, 494, 77, 4, F::DarkSteel), Rect(166, 116, 192, 122, 4, F::DarkSteel)}},
    };
    return designs;
}

void Tint(MeshData& mesh, const glm::vec4& colour) {
    // Gives each existing vertex the same colour, so it must run after the shape is built and
    // before pieces of different colours are merged.
    mesh.colours.assign(mesh.positions.size(), colour);
}

// A unit mesh standing along +y turned to run along `direction`, from `from`.
glm::mat4 Along(glm::vec3 from, glm::vec3 direction, float length) {
    // The shortest turn from +y to the direction. The direction may have any length except zero,
    // which can't be normalised.
    const glm::quat turn(glm::vec3(0, 1, 0), glm::normalize(direction));
    // The mesh is turned about its own centre and then moved half its length along the direction,
    // so that its near end sits at `from`. Nothing is scaled: `length` must be the one the mesh
    // was built with.
    return glm::translate(glm::mat4(1.0f), from + glm::normalize(direction) * (length * 0.5f)) *
           glm::mat4_cast(turn);
}

// A hand closed round a point, its forearm in a sleeve reaching back out of the view along `arm`.
MeshData Arm(glm::vec3 hand, glm::vec3 arm, glm::vec3 palmSize, float tilt, bool gloved) {
    std::vector<std::pair<MeshData, glm::mat4>> parts;
    MeshData palm = mesh::Box(palmSize);
    Tint(palm, gloved ? kGlove : kSkin);
    // The tilt turns the palm about its own centre before it is moved to the hand. A negative
    // angle leans its top back, away from the muzzle.
    parts.emplace_back(std::move(palm), glm::rotate(glm::translate(glm::mat4(1.0f), hand), glm::radians(tilt),
                                                    glm::vec3(1, 0, 0)));
    MeshData thumb = mesh::Capsule(0.011f, 0.05f, 8, 2);
    Tint(thumb, gloved ? kGlove : kSkin);
    parts.emplace_back(std::move(thumb),
                       Along(hand + glm::vec3(0.0f, palmSize.y * 0.35f, -0.01f), {0.0f, 0.15f, 1.0f}, 0.05f));
    // Half the palm's depth back from its centre along the arm: 0.03 m for a palm 0.06 m deep. The
    // arm is normalised because callers pass a rough direction, not a unit vector.
    const glm::vec3 wrist = hand + glm::normalize(arm) * (palmSize.z * 0.5f);
    MeshData cuff = mesh::Cylinder(0.034f, 0.05f, 12);
    Tint(cuff, kCuff);
    parts.emplace_back(std::move(cuff), Along(wrist, arm, 0.05f));
    MeshData sleeve = mesh::Capsule(0.043f, 0.6f, 12, 3);
    Tint(sleeve, kSleeve);
    // The sleeve begins 0.04 m from the wrist while the cuff reaches to 0.05 m, so the two overlap
    // and no gap shows between them.
    parts.emplace_back(std::move(sleeve), Along(wrist + glm::normalize(arm) * 0.04f, arm, 0.6f));
    return mesh::Combine(parts);
}

// The housing between two corners in the model's space (`top` the rear upper one, `bottom` the front
// lower one), `width` across: four walls round a window, so from the side it is the solid box of the
// side view and from the eye a frame round the view, with the dot at its front on the sight line.
MeshData RedDotHousing(glm::vec3 top, glm::vec3 bottom, float width, const glm::vec4& colour) {
    const float height = top.y - bottom.y;
    const float length = bottom.z - top.z;
    // Thin walls, as a real sight's: the window is most of what the eye sees of it.
    const float wall = 0.07f * std::min(width, height);
    const glm::vec3 centre = 0.5f * (top + bottom);
    std::vector<std::pair<MeshData, glm::mat4>> parts;
    // Places a box by its offset from the middle of the housing, with its own colour, so the dot
    // can differ from the walls.
    const auto add = [&](glm::vec3 size, glm::vec3 at, const glm::vec4& tint) {
        MeshData piece = mesh::Box(size);
        Tint(piece, tint);
        parts.emplace_back(std::move(piece), glm::translate(glm::mat4(1.0f), centre + at));
    };
    // Wall centres lie half a wall inside the edge, which keeps the outer faces on the given width
    // and height. For a housing 0.038 m wide the wall is 0.00266 m and its centre 0.01767 m out,
    // so the outer face is at 0.019 m, half the width.
    const float across = 0.5f * (width - wall);
    const float upDown = 0.5f * (height - wall);
    add({width, wall, length}, {0.0f, upDown, 0.0f}, colour);
    add({width, wall, length}, {0.0f, -upDown, 0.0f}, colour);
    // The side walls are shorter by two wall thicknesses, so they fit between the top and bottom
    // ones without overlapping them.
    add({wall, height - 2.0f * wall, length}, {-across, 0.0f, 0.0f}, colour);
    add({wall, height - 2.0f * wall, length}, {across, 0.0f, 0.0f}, colour);
    const float dot = 0.056f * std::min(width, height);
    // The dot is a small cube centred on the sight line. Its centre is one dot size behind the
    // front end, which leaves it wholly inside the housing.
    add(glm::vec3(dot), {0.0f, 0.0f, 0.5f * length - dot}, kRedDot);
    return mesh::Combine(parts);
}

} // namespace

// The name must match exactly. An unknown one returns false and leaves `out` untouched.
bool BuildWeaponModel(std::string_view weaponName, WeaponModel& out) {
    for (const Design& d : Designs()) {
        if (d.name != weaponName) {
            continue;
        }
        const float s = d.metresPerPixel;
        // Picture pixels to the model's space: x across, y up, z toward the muzzle, from the grip.
        const auto place = [&](glm::vec2 p) {
            // The grip is the origin, and y is flipped because the picture counts downward. The
            // SCRifle's muzzle (490, 85) with its grip at (180, 118) becomes y = 33 * 0.0019 =
            // 0.063 m and z = 310 * 0.0019 = 0.589 m.
            return glm::vec3(0.0f, (d.grip.y - p.y) * s, (p.x - d.grip.x) * s);
        };
        std::vector<std::pair<MeshData, glm::mat4>> body;
        // Kept apart from the body so that the magazine can be moved on its own. A design may have
        // no such part, as the Slugger does, and then this list stays empty.
        std::vector<std::pair<MeshData, glm::mat4>> magazine;
        for (const Part& part : d.parts) {
            MeshData piece;
            if (part.kind == Part::Kind::RedDot) {
                // The corners are already in the model's space, so the housing needs no further
                // transform.
                body.emplace_back(RedDotHousing(place(part.points[0]), place(part.points[1]), part.size * s,
                                                Colour(part.finish)),
                                  glm::mat4(1.0f));
                continue;
            }
            if (part.kind == Part::Kind::Outline) {
                std::vector<glm::vec2> outline;
                for (const glm::vec2& p : part.points) {
                    const glm::vec3 at = place(p);
                    // The prism takes a flat outline, so the distance toward the muzzle becomes
                    // its first coordinate and the height its second; the thickness then runs
                    // across the weapon.
                    outline.emplace_back(at.z, at.y);
                }
                piece = mesh::Prism(outline, part.size * s);
            } else {
                const glm::vec3 a = place(part.points[0]);
                const glm::vec3 b = place(part.points[1]);
                // The cylinder is built at its final length and only turned and moved by Along.
                // The SCRifle's barrel, pixels 400 to 468, becomes 0.129 m long with a radius of
                // 0.0086 m.
                piece = mesh::Cylinder(part.size * s, glm::length(b - a), 10);
                Tint(piece, Colour(part.finish));
                (part.magazine ? magazine : body)
                    .emplace_back(std::move(piece), Along(a, b - a, glm::length(b - a)));
                continue;
            }
            Tint(piece, Colour(part.finish));
            (part.magazine ? magazine : body).emplace_back(std::move(piece), glm::mat4(1.0f));
        }
        out.body = mesh::Combine(body);
        out.magazine = mesh::Combine(magazine);
        const bool pistol = d.name == "Pistol";
        const glm::vec3 grip = place(d.grip);
        const glm::vec3 fore = place(d.fore);
        const float gripWidth = pistol ? 0.036f : 0.04f;
        // The arm direction leads right, down and back toward the player; the left arm mirrors the
        // sideways sign. The small offsets are in metres and don't follow the design's scale.
        out.rightArm = Arm(grip + glm::vec3(0.004f, -0.012f, -0.004f), {0.28f, -0.42f, -0.86f},
                           {gripWidth, 0.075f, 0.06f}, -14.0f, false);
        // On the pistol the left hand closes round the grip beside the right one, with an upright,
        // tilted palm. On the long weapons it lies under the fore-end, so the palm is low and long
        // and sits 0.022 m below the hold point.
        out.leftArm = pistol ? Arm(fore + glm::vec3(-0.022f, -0.01f, 0.006f), {-0.35f, -0.45f, -0.82f},
                                   {0.032f, 0.07f, 0.06f}, -14.0f, false)
                             : Arm(fore + glm::vec3(-0.006f, -0.022f, 0.0f), {-0.42f, -0.40f, -0.81f},
                                   {0.05f, 0.04f, 0.085f}, 0.0f, false);
        out.hip = d.hip;
        const glm::vec3 sight = place(d.sight);
        // Where the grip must be for the sight to lie straight ahead of the eye at the aim
        // distance. The SCRifle's sight is 0.133 m above the grip and 0.061 m in front of it, so
        // the grip goes to (0, -0.133, 0.099) and the sight lands on (0, 0, 0.16).
        out.aim = glm::vec3(0.0f, -sight.y, d.aimDistance - sight.z);
        out.muzzle = place(d.muzzle);
        // An offset of 0.16 m down and 0.03 m back, the same for each design whatever its scale.
        out.magazineOut = glm::vec3(0.0f, -0.16f, -0.03f);
        return true;
    }
    return false;
}

} // namespace s30
