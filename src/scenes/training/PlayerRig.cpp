/*
 * Assembles the player in a scene: a "Player" root with its mover, controller and weapon carrier,
 * below it a chain of head, camera, weapon root and pistol, and beside it a separate corpse that
 * starts switched off. PlayerSounds::From gathers clips of the kind BuildPlayerRig reads from its
 * settings. The build creates the objects first and then fills in the controller's and carrier's
 * pointers, since those reach across the whole tree. The returned rig holds plain pointers to
 * these scene objects, so it must not be used after they are gone.
 */
#include "scenes/training/PlayerRig.h"

#include "platform/assets/AssetRegistry.h"
#include "platform/audio/AudioListenerPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/fps/FpsLayers.h"
#include "platform/fps/ViewModel.h"
#include "platform/fps/ViewModelBuilder.h"
#include "platform/physics/CharacterMover.h"
#include "platform/render/scene/CameraComponent.h"
#include "platform/render/scene/LightComponent.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/ui/Animator.h"
#include "player/BodyLook.h"
#include "player/CameraLook.h"
#include "player/DeadBody.h"
#include "player/WeaponCarrier.h"
#include "player/playercontroller.h"

namespace s30 {

namespace {

constexpr float kMoverRadius = 0.4f;
constexpr float kStandingHeight = 2.0f;
// Has to stay below kStandingHeight: at 1.75 of 2.0 the camera is 0.25 under the mover's top, so a
// ceiling stops the mover before it reaches the eye.
constexpr float kEyeHeight = 1.75f;

// Without a mesh library the object is still made and placed, only with nothing to draw. The size
// goes to the renderer's mesh scale and not to the transform, so it would not stretch children
// added to the part.
void AddPart(GameObject& parent, const char* name, MeshLibrary* meshes, const char* shape, glm::vec3 position,
             glm::vec3 size, const Material& material, glm::vec3 euler = glm::vec3(0.0f)) {
    GameObject& part = parent.AddChild(name);
    part.transform.localPosition = position;
    part.transform.localEulerAngles = euler;
    if (meshes) {
        MeshRenderer& drawn = part.AddComponent<MeshRenderer>(meshes->Get(shape), material);
        drawn.meshScale = size;
    }
}

// Without a registry the material has no texture and shows its plain colour.
Material Surface(AssetRegistry* assets, const char* texture, glm::vec4 colour) {
    Material material;
    material.colour = colour;
    material.texture = assets ? assets->Sprite(texture) : nullptr;
    return material;
}

// The sidearm's object: where its shots and muzzle light come from. What the player sees in hand is
// the view model (the same sidearm, with hands), built under the camera.
GameObject& BuildPistol(GameObject& weaponRoot) {
    GameObject& pistol = weaponRoot.AddChild("Pistol");
    pistol.transform.localEulerAngles = {0.0f, -4.0f, 0.0f};
    GameObject& muzzle = pistol.AddChild("Muzzle");
    muzzle.transform.localPosition = {0.0f, 0.012f, 0.1f};
    LightComponent& flash = muzzle.AddComponent<LightComponent>();
    flash.colour = {1.0f, 0.8f, 0.45f};
    // Dark at rest; the carrier receives this light in BuildPlayerRig to use for its shots.
    flash.intensity = 0.0f;
    flash.range = 6.0f;
    return pistol;
}

// A root of its own, so it neither moves with the player's body nor goes off when that is switched
// off.
GameObject& BuildDeadBody(Scene& scene, const PlayerRigSettings& s) {
    GameObject& dead = scene.CreateRoot("Deadplayer");
    dead.AddComponent<DeadBody>();
    const Material camo = Surface(s.assets, "Textures/Camo", {0.8f, 0.85f, 0.75f, 1.0f});
    // The quarter turn about x lays the capsule's upright axis along z, so the body lies flat.
    AddPart(dead, "Corpse", s.meshes, "Capsule", {0.0f, 0.35f, 0.4f}, {0.7f, 0.9f, 0.7f}, camo,
            {90.0f, 0.0f, 0.0f});
    dead.SetActive(false);
    return dead;
}

} // namespace

// A null registry gives back the default, empty set.
PlayerSounds PlayerSounds::From(AssetRegistry* assets) {
    PlayerSounds sounds;
    if (!assets) {
        return sounds;
    }
    sounds.walk = assets->Sound("Sounds/Player/Walk");
    sounds.run = assets->Sound("Sounds/Player/Run");
    sounds.crouch = assets->Sound("Sounds/Player/Crouch");
    sounds.climb = assets->Sound("Sounds/Player/Climb");
    sounds.jump = assets->Sound("Sounds/Player/Jump");
    sounds.land = assets->Sound("Sounds/Player/Land");
    sounds.shot = assets->Sound("Sounds/Weapons/Pistol");
    for (const char* path : {"Sounds/Player/Hurt1", "Sounds/Player/Hurt2", "Sounds/Player/Hurt3"}) {
        // Only clips that were found are kept, so the list can hold fewer than three entries or
        // none, and code picking from it must go by its size.
        if (const SoundData* clip = assets->Sound(path)) {
            sounds.hurt.push_back(clip);
        }
    }
    return sounds;
}

PlayerRig BuildPlayerRig(Scene& scene, const PlayerRigSettings& s) {
    PlayerRig rig;
    GameObject& body = scene.CreateRoot("Player");
    rig.body = &body;
    body.tag = "Player";
    body.layer = FpsLayers::kPlayer;
    body.transform.localPosition = s.feet;
    body.transform.localEulerAngles = {0.0f, s.yaw, 0.0f};

    CharacterMover& mover = body.AddComponent<CharacterMover>();
    mover.SetRadius(kMoverRadius);
    mover.SetHeight(kStandingHeight);
    // Raising the centre by half the height puts the body's origin at the feet: the mover spans 0
    // to 2 above it, which is why s.feet can be used directly as the position.
    mover.SetCenter({0.0f, kStandingHeight * 0.5f, 0.0f});
    mover.collisionMask = FpsLayers::kPlayerMoveMask;
    rig.mover = &mover;
    playercontroller& controller = body.AddComponent<playercontroller>();
    rig.controller = &controller;
    rig.bodyLook = &body.AddComponent<BodyLook>();
    rig.carrier = &body.AddComponent<WeaponCarrier>();

    // The head stays at the body's origin and the camera carries the whole eye height. Whatever
    // moves the head takes the camera, listener and weapon with it.
    GameObject& head = body.AddChild("Head");
    head.AddComponent<Animator>();
    GameObject& camera = head.AddChild("Camera");
    camera.transform.localPosition = {0.0f, kEyeHeight, 0.0f};
    camera.AddComponent<CameraComponent>().farPlane = 400.0f;
    rig.cameraLook = &camera.AddComponent<CameraLook>();
    camera.AddComponent<AudioListenerPoint>();
    rig.camera = &camera;

    GameObject& weaponRoot = camera.AddChild("WeaponRoot");
    weaponRoot.transform.localPosition = {0.13f, -0.14f, 0.34f};
    weaponRoot.AddComponent<Animator>();
    GameObject& pistol = BuildPistol(weaponRoot);
    ViewModel& viewModel = BuildViewModel(camera, nullptr);
    // The controller feeds the weapon animator on the weapon root; the view model moves by it.
    viewModel.motion = weaponRoot.GetComponent<Animator>();
    rig.cameraLook->viewModel = &viewModel;

    // Two sources on the body let a footstep loop and a single effect sound at the same time.
    GameObject& footsteps = body.AddChild("Footsteps");
    rig.footsteps = &footsteps.AddComponent<AudioSource>();
    GameObject& effects = body.AddChild("Effects");
    rig.effects = &effects.AddComponent<AudioSource>();
    // The shot sound has its own source, so shots never cut a hurt sound or a loop short.
    GameObject& gunfire = pistol.AddChild("Gunfire");
    AudioSource& shotSource = gunfire.AddComponent<AudioSource>();

    rig.deadBody = &BuildDeadBody(scene, s);

    // The look camera and the recoil camera are the same object here.
    controller.mycamera = &camera;
    controller.recoilCamera = &camera;
    controller.head = &head;
    controller.weaponroot = &weaponRoot;
    controller.healthtext = s.healthText;
    controller.painflashtexture = s.painOverlay;
    controller.myAudioSource = rig.footsteps;
    controller.myAudioSource2 = rig.effects;
    controller.walkloop = s.sounds.walk;
    controller.runloop = s.sounds.run;
    controller.crouchloop = s.sounds.crouch;
    controller.climbloop = s.sounds.climb;
    controller.jumpclip = s.sounds.jump;
    controller.landclip = s.sounds.land;
    controller.hurtsounds = s.sounds.hurt;
    controller.Deadplayer = rig.deadBody;
    // LayerBit turns the layer's number into a mask with that one bit set; the bare number would
    // select other layers.
    controller.mask = LayerBit(FpsLayers::kLevel);

    WeaponCarrier& carrier = *rig.carrier;
    carrier.weapon = &pistol;
    carrier.viewModel = &viewModel;
    carrier.aim = &camera;
    // Found by name, and the result is not checked, so it relies on BuildPistol naming the child
    // "Muzzle" and giving it a light.
    carrier.muzzleLight = pistol.FindDescendant("Muzzle")->GetComponent<LightComponent>();
    carrier.shotSource = &shotSource;
    carrier.shotClip = s.sounds.shot;
    carrier.shotMask = LayerBit(FpsLayers::kLevel);
    return rig;
}

} // namespace s30
