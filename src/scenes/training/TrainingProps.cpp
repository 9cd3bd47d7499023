/*
 * Assembles the training ground's props from game objects, colliders and player scripts: ladders,
 * lamps, pop-up targets and the ledge climb. Each builder hangs its nodes under the given parent
 * and asks the YardBuilder for its mesh library and, where needed, a finish's material; without a
 * library the colliders and scripts are still made and only the drawing is dropped. Volumes are
 * placed in the parent's space but markers in world space, so the two agree only while the parent
 * sits unrotated at the origin.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/scene/LightComponent.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/MeshRenderer.h"
#include "player/EdgeClimbTriggerActivate.h"
#include "player/Ladder1.h"
#include "player/LedgeClimb.h"
#include "player/Lightflicker.h"
#include "player/PlayerMath.h"
#include "player/ShootingTarget.h"
#include "scenes/LadderMesh.h"
#include "scenes/training/TrainingParts.h"
#include "scenes/training/YardBuilder.h"

namespace s30 {

namespace {

// How far the ladder volume reaches sideways, in front of the climber and behind the line. Little
// behind it: a climber stepping off the top onto the platform must be clear of the volume before
// settling back to the platform's height, or the ladder would take the player back.
constexpr float kVolumeHalfWidth = 0.6f;
constexpr float kVolumeFront = 0.35f;
constexpr float kVolumeBack = 0.1f;

// Yaw in degrees that turns +z onto the direction, ignoring its height: +z gives 0, +x gives 90
// and -x gives -90.
float YawOf(glm::vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

void Draw(GameObject& object, MeshLibrary* meshes, const char* shape, glm::vec3 size,
          const Material& material) {
    if (meshes) {
        object.AddComponent<MeshRenderer>(meshes->Get(shape), material).meshScale = size;
    }
}

// The parent must already be in its final place, since moving or turning it afterwards would carry
// the marker away from its world point.
GameObject& Marker(GameObject& parent, const char* name, glm::vec3 world) {
    GameObject& marker = parent.AddChild(name);
    marker.SetWorldPosition(world);
    return marker;
}

} // namespace

GameObject& BuildLadder(YardBuilder& yard, GameObject& parent, const LadderLayout& layout) {
    // Height is dropped before normalising, so the layout's facing needs a horizontal part to give
    // a direction.
    const glm::vec3 facing = Normalised({layout.facing.x, 0.0f, layout.facing.z});
    const glm::vec3 rise = layout.top - layout.bottom;
    // How far the top lies ahead of the bottom along the facing: zero for an upright ladder,
    // negative for one leaning back over the climber.
    const float run = glm::dot(rise, facing);

    // The volume is a box in the ladder's own frame, which faces back toward the climber, so the
    // climber's facing is minus its forward axis.
    GameObject& ladder = parent.AddChild(layout.name);
    const float lowY = std::min(layout.bottom.y, layout.top.y);
    const float highY = std::max(layout.bottom.y, layout.top.y) + layout.reachAbove;
    // Distances along the facing, measured from the ladder's bottom. With a rise of 4, a run of 1
    // and a reachAbove of 0.3 the box goes from -0.35 to 1.1, so it is 1.45 deep with its middle
    // at 0.375, and 4.3 high. The min and max keep the whole slanted line inside whichever way it
    // leans.
    const float nearAlong = std::min(0.0f, run) - kVolumeFront;
    const float farAlong = std::max(0.0f, run) + kVolumeBack;
    // The bottom's height is left out here because the centre below adds the middle of lowY and
    // highY; keeping it would count it twice.
    const glm::vec3 base{layout.bottom.x, 0.0f, layout.bottom.z};
    const glm::vec3 centre =
        base + facing * ((nearAlong + farAlong) * 0.5f) + glm::vec3(0.0f, (lowY + highY) * 0.5f, 0.0f);
    ladder.transform.localPosition = centre;
    ladder.transform.localEulerAngles = {0.0f, YawOf(-facing), 0.0f};
    BoxCollider& volume = ladder.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = {2.0f * kVolumeHalfWidth, highY - lowY, farAlong - nearAlong};

    Ladder1& climb = ladder.AddComponent<Ladder1>();
    climb.ladderBottom = &Marker(ladder, "ladderBottom", layout.bottom);
    climb.ladderTop = &Marker(ladder, "ladderTop", layout.top);

    // A sibling of the trigger, not its child, because the trigger is centred on its volume and
    // turned the opposite way, while the rails start at the ladder's foot.
    GameObject& rails = parent.AddChild(layout.name + "Rails");
    rails.transform.localPosition = layout.bottom + facing * layout.railOffset;
    // Lean the rails' +y onto the ladder's line: pitch toward the facing by the angle from upright.
    rails.transform.localEulerAngles = {glm::degrees(std::atan2(run, rise.y)), YawOf(facing), 0.0f};
    if (MeshLibrary* meshes = yard.meshLibrary()) {
        // The mesh is asked for at the slanted length. A rise of 4 with a run of 3 needs 5 metres,
        // pitched about 36.9 degrees, to end level with the top.
        rails.AddComponent<MeshRenderer>(LadderMesh(*meshes, glm::length(rise)),
                                         yard.MaterialOf(Finish::Metal));
    }
    return ladder;
}

GameObject& BuildLamp(YardBuilder& yard, GameObject& parent, const std::string& name, glm::vec3 position,
                      float range, bool flicker) {
    GameObject& lamp = parent.AddChild(name);
    lamp.transform.localPosition = position;
    LightComponent& light = lamp.AddComponent<LightComponent>();
    light.colour = {1.0f, 0.78f, 0.5f};
    light.intensity = 1.5f;
    light.range = range;
    if (flicker) {
        AddLightFlicker(lamp);
    }
    Material bulb;
    bulb.colour = {1.0f, 0.9f, 0.6f, 1.0f};
    // The light sits at the sphere's own centre, behind all of its outer faces, so it could not
    // light the bulb; unlit shows the colour regardless.
    bulb.unlit = true;
    Draw(lamp, yard.meshLibrary(), "Sphere", glm::vec3(0.2f), bulb);
    return lamp;
}

GameObject& BuildTarget(YardBuilder& yard, GameObject& parent, const std::string& name, glm::vec3 feet) {
    GameObject& target = parent.AddChild(name);
    target.transform.localPosition = feet;
    target.AddComponent<ShootingTarget>();
    MeshLibrary* meshes = yard.meshLibrary();

    GameObject& post = target.AddChild("Post");
    // Centred at half its 0.9 height, so it stands on the feet point. The plate spans 0.85 to 1.85
    // and overlaps the post by 0.05, leaving no gap.
    post.transform.localPosition = {0.0f, 0.45f, 0.0f};
    Draw(post, meshes, "Box", {0.08f, 0.9f, 0.08f}, yard.MaterialOf(Finish::Metal));

    GameObject& plate = target.AddChild("Plate");
    plate.transform.localPosition = {0.0f, 1.35f, 0.0f};
    BoxCollider& hitBox = plate.AddComponent<BoxCollider>();
    hitBox.size = {0.8f, 1.0f, 0.06f};
    // It tips over with the target, so the collider follows it.
    hitBox.isKinematic = true;
    Draw(plate, meshes, "Box", hitBox.size, yard.MaterialOf(Finish::Wood));

    Material white;
    white.colour = {0.95f, 0.94f, 0.9f, 1.0f};
    Material red;
    red.colour = {0.8f, 0.1f, 0.08f, 1.0f};
    GameObject& ring = plate.AddChild("Ring");
    // The plate's -z face is at -0.03, so the ring's centre lies just in front of it and the
    // bull's, at -0.042, in front of that; on one plane they would fight for the same pixels. Both
    // are children of the plate and tip with it.
    ring.transform.localPosition = {0.0f, 0.05f, -0.035f};
    ring.transform.localEulerAngles = {90.0f, 0.0f, 0.0f};
    Draw(ring, meshes, "Cylinder", {0.56f, 0.01f, 0.56f}, white);
    GameObject& bull = plate.AddChild("Bull");
    bull.transform.localPosition = {0.0f, 0.05f, -0.042f};
    bull.transform.localEulerAngles = {90.0f, 0.0f, 0.0f};
    Draw(bull, meshes, "Cylinder", {0.22f, 0.01f, 0.22f}, red);
    return target;
}

void BuildClimbCourse(YardBuilder& yard, GameObject& parent, const ClimbLayout& layout) {
    // Only queued for drawing, so the course has to be built before the yard's Bake or the strip
    // never appears.
    yard.Decal(layout.stripFrom, layout.stripTo, Finish::Hazard);

    GameObject& climbZone = parent.AddChild("LedgeClimbTrigger");
    climbZone.transform.localPosition = (layout.climbFrom + layout.climbTo) * 0.5f;
    BoxCollider& climbVolume = climbZone.AddComponent<BoxCollider>();
    climbVolume.isTrigger = true;
    climbVolume.size = glm::abs(layout.climbTo - layout.climbFrom);
    // Armed by the enabler; until then the wall is just a wall.
    climbVolume.SetEnabled(false);
    LedgeClimb& ledge = climbZone.AddComponent<LedgeClimb>();
    ledge.ledgeTop = &Marker(climbZone, "ledgeTop", layout.ledgeTop);

    GameObject& enabler = parent.AddChild("ClimbTriggerEnabler");
    const glm::vec3 stripCentre = (layout.stripFrom + layout.stripTo) * 0.5f;
    // The strip's own height is ignored: the volume always spans 0 to 2.5, which expects ground at
    // y 0. A strip from x -2 to 2 and z 10 to 11 gives a 4 by 2.5 by 1 box centred at (0, 1.25,
    // 10.5).
    enabler.transform.localPosition = {stripCentre.x, 1.25f, stripCentre.z};
    BoxCollider& enablerVolume = enabler.AddComponent<BoxCollider>();
    enablerVolume.isTrigger = true;
    enablerVolume.size = {std::fabs(layout.stripTo.x - layout.stripFrom.x), 2.5f,
                          std::fabs(layout.stripTo.z - layout.stripFrom.z)};
    // A raw pointer to the disabled collider above, so the climb zone must live as long as the
    // enabler.
    enabler.AddComponent<EdgeClimbTriggerActivate>().triggerToActivate = &climbVolume;
}

} // namespace s30
