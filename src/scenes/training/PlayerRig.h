#pragma once
// The training ground's player, laid out the same way for the scene and for the player's tests: the
// body "Player" (tag "Player", on the player layer) with its CharacterMover, the game's own
// playercontroller, BodyLook and WeaponCarrier; under it the head (head animator) carrying the view
// camera (CameraLook, the listener), the weapon root (weapon animator) with the pistol and its muzzle
// light, and the two audio sources "Footsteps" (loops) and "Effects"; and beside it the dead-body
// template "Deadplayer", laid out switched off.
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/SoundData.h"

namespace s30 {

class AssetRegistry;
class AudioSource;
class BodyLook;
class CameraLook;
class CharacterMover;
class GameObject;
class MeshLibrary;
class RawImage;
class Scene;
class Text;
class WeaponCarrier;
class playercontroller;

struct PlayerSounds {
    const SoundData* walk = nullptr;
    const SoundData* run = nullptr;
    const SoundData* crouch = nullptr;
    const SoundData* climb = nullptr;
    const SoundData* jump = nullptr;
    const SoundData* land = nullptr;
    const SoundData* shot = nullptr;
    std::vector<const SoundData*> hurt;

    // The generated clips ("Sounds/Player/..."); all missing without a registry.
    static PlayerSounds From(AssetRegistry* assets);
};

struct PlayerRigSettings {
    glm::vec3 feet{0.0f};
    float yaw = 0.0f;
    PlayerSounds sounds;
    Text* healthText = nullptr;
    RawImage* painOverlay = nullptr;
    // For the weapon and dead-body models; without them nothing is drawn.
    MeshLibrary* meshes = nullptr;
    AssetRegistry* assets = nullptr;
};

struct PlayerRig {
    GameObject* body = nullptr;
    playercontroller* controller = nullptr;
    CharacterMover* mover = nullptr;
    BodyLook* bodyLook = nullptr;
    CameraLook* cameraLook = nullptr;
    WeaponCarrier* carrier = nullptr;
    GameObject* camera = nullptr;
    AudioSource* footsteps = nullptr;
    AudioSource* effects = nullptr;
    GameObject* deadBody = nullptr;
};

PlayerRig BuildPlayerRig(Scene& scene, const PlayerRigSettings& settings);

} // namespace s30
