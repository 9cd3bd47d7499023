#pragma once
// A small headless yard for the player's tests: an engine with physics, input, the joystick kit, a
// fresh player record in memory (Sound reads "On") and the null audio back end, a flat floor (top
// at y = 0), the training ground's player rig with silent clips and a health text and pain
// overlay, and whatever else a test lays out. Loading it again (a reload after death) builds the
// same scene.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/SoundData.h"
#include "platform/audio/AudioRuntime.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/touch/VirtualInput.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "player/playercontroller.h"
#include "scenes/training/PlayerRig.h"

namespace s30::test {

inline SoundData Clip(std::string name, double seconds) {
    SoundData clip;
    clip.name = name;
    clip.path = "Sounds/Player/" + name;
    clip.sampleRate = 600;
    clip.samples.assign(std::size_t(seconds * clip.sampleRate), 0);
    return clip;
}

class PlayerYard {
public:
    // Declared before the engine, so they outlive the scene's sources and readers.
    NullAudioBackend backend;
    AudioSystem audio{backend};
    InputState input;
    VirtualInput kit;
    MemoryPreferenceStore prefs;
    SoundData walk = Clip("Walk", 1.0), run = Clip("Run", 0.64), crouch = Clip("Crouch", 1.5),
              climb = Clip("Climb", 1.2), jump = Clip("Jump", 0.4), land = Clip("Land", 0.55),
              hurt1 = Clip("Hurt1", 0.45), hurt2 = Clip("Hurt2", 0.5), hurt3 = Clip("Hurt3", 0.35);

    Engine engine;
    // After the engine, so they leave it before it goes.
    PhysicsWorld physics;
    AudioRuntime audioRuntime{engine, audio};

    PlayerRig rig;
    Text* health = nullptr;
    RawImage* overlay = nullptr;
    // Adjusts the rig before the scene loads (fall damage, hurt sounds ...).
    std::function<void(PlayerRig&)> configure;

    PlayerYard() {
        physics.Install(engine);
        engine.Provide<InputState>(&input);
        engine.AddSubsystem(&input);
        engine.Provide<VirtualInput>(&kit);
        engine.Provide<PreferenceStore>(&prefs);
    }
    ~PlayerYard() { engine.RemoveSubsystem(&input); }

    // Lays out the floor, the player with its feet at `feet`, and `extra`, and loads the scene.
    void Load(glm::vec3 feet, const std::function<void(Scene&)>& extra = nullptr) {
        engine.RegisterScene(0, "Yard", [this, feet, extra](Scene& s) {
            GameObject& floor = s.CreateRoot("Floor");
            floor.transform.localPosition = {0.0f, -0.5f, 0.0f};
            floor.AddComponent<BoxCollider>().size = {80.0f, 1.0f, 80.0f};
            GameObject& hud = s.CreateRoot("Hud");
            health = &hud.AddChild("healthtext").AddComponent<Text>();
            overlay = &hud.AddChild("painflashtexture").AddComponent<RawImage>();
            PlayerRigSettings settings;
            settings.feet = feet;
            settings.sounds = {&walk, &run, &crouch, &climb, &jump, &land, nullptr, {&hurt1, &hurt2, &hurt3}};
            settings.healthText = health;
            settings.painOverlay = overlay;
            rig = BuildPlayerRig(s, settings);
            if (configure) {
                configure(rig);
            }
            if (extra) {
                extra(s);
            }
        });
        engine.LoadSceneNow(0);
    }

    void Frame(double seconds = 1.0 / 60.0) { engine.Frame(seconds); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    // Lets the player settle on the floor and the first-frame set-up run.
    void Settle() { Frames(5); }

    playercontroller& player() const { return *rig.controller; }
    CharacterMover& mover() const { return *rig.mover; }
    float HorizontalSpeed() const {
        const glm::vec3 v = rig.mover->velocity();
        return glm::length(glm::vec2(v.x, v.z));
    }

    // The joystick's deflection, as the touch kit writes it into the input state.
    void Stick(float horizontal, float vertical) {
        input.SetVirtualAxis("JSHor", horizontal);
        input.SetVirtualAxis("JSVer", vertical);
    }
    // A key held for exactly one frame.
    void Tap(const char* key) {
        input.SetKey(key, true);
        Frame();
        input.SetKey(key, false);
    }

    // The audio log's entries for one source ("Player/Effects" ...), as "verb clip".
    std::vector<std::string> Played(const std::string& source) const {
        std::vector<std::string> out;
        for (const auto& e : audio.Log().Entries()) {
            if (e.owner == source) {
                out.push_back(std::string(AudioVerbName(e.verb)) + " " + e.clip);
            }
        }
        return out;
    }

    // A static box from corner `from` to corner `to` on the level layer.
    static BoxCollider& Box(Scene& s, const std::string& name, glm::vec3 from, glm::vec3 to) {
        GameObject& o = s.CreateRoot(name);
        o.transform.localPosition = (from + to) * 0.5f;
        BoxCollider& box = o.AddComponent<BoxCollider>();
        box.size = glm::abs(to - from);
        return box;
    }
};

} // namespace s30::test
