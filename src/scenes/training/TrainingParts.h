#pragma once
// The pieces the training ground (scene 3) is built from, one file each: the HUD over the view, and
// the props that go with the game's own controller (ladders, the climb triggers, flickering lights,
// pop-up targets). Positions are world metres: +x right, +y up, +z forward from the spawn point.
#include <string>

#include <glm/glm.hpp>

namespace s30 {

class AssetRegistry;
class GameObject;
class RawImage;
class Scene;
class Text;
class YardBuilder;

struct TrainingHud {
    Text* healthtext = nullptr;
    RawImage* painflashtexture = nullptr;
};

// The HUD under a new root "Canvas": the pain overlay over the whole screen, the health read-out in
// the top-left corner, the crosshair and a line of hints; on a phone also the joystick and the hold
// buttons that give "Fire1", "Jump", "Crouch" and "Sprint" through the joystick kit's buttons.
TrainingHud BuildTrainingHud(Scene& scene, AssetRegistry* assets, bool phone);

// A ladder from `bottom` to `top` (the line the climber's feet follow) that the climber faces along
// `facing` (horizontal), with its trigger volume reaching `reachAbove` past the top, so the climber
// leaves it just above the platform, and its rails and rungs drawn `railOffset` ahead of the line.
struct LadderLayout {
    std::string name;
    glm::vec3 bottom{0.0f};
    glm::vec3 top{0.0f};
    glm::vec3 facing{0.0f, 0.0f, 1.0f};
    float reachAbove = 0.3f;
    float railOffset = 0.35f;
};
GameObject& BuildLadder(YardBuilder& yard, GameObject& parent, const LadderLayout& layout);

// A point light that flickers (inside buildings) or stays steady.
GameObject& BuildLamp(YardBuilder& yard, GameObject& parent, const std::string& name, glm::vec3 position,
                      float range, bool flicker);

// A pop-up target standing at `feet`, facing -z (toward the spawn side).
GameObject& BuildTarget(YardBuilder& yard, GameObject& parent, const std::string& name, glm::vec3 feet);

// The climb trigger enabler over the ground strip from `stripFrom` to `stripTo`, arming a ledge
// climb in front of the wall face whose volume runs from `climbFrom` to `climbTo` and lifts the
// player to `ledgeTop`.
struct ClimbLayout {
    glm::vec3 stripFrom{0.0f};
    glm::vec3 stripTo{0.0f};
    glm::vec3 climbFrom{0.0f};
    glm::vec3 climbTo{0.0f};
    glm::vec3 ledgeTop{0.0f};
};
void BuildClimbCourse(YardBuilder& yard, GameObject& parent, const ClimbLayout& layout);

} // namespace s30
