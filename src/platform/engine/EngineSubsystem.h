#pragma once
// A part of the platform that the engine calls at fixed steps of the frame (input, the ad SDK,
// physics, audio, rendering). Each names its frame slot (FrameSlot.h) when it is made; the engine
// calls subsystems in slot order, whenever they were added.
#include "platform/engine/FrameSlot.h"

namespace s30 {

class Scene;

class EngineSubsystem {
public:
    explicit EngineSubsystem(FrameSlot frameSlot) : ownSlot(frameSlot) {}
    virtual ~EngineSubsystem() = default;

    FrameSlot slot() const { return ownSlot; }

    // Step 2: input events, and SDK events queued since the last frame. Runs also while frames are
    // held; `unscaledDelta` is the frame's real (capped) length.
    virtual void PollEvents(double /*unscaledDelta*/) {}
    // Step 3: one fixed physics step of `step` seconds (none while the time scale is 0).
    virtual void FixedStep(float /*step*/) {}
    // After step 5 (Update), before sequences: for systems that follow moved objects (audio
    // listener, animation).
    virtual void LateUpdate(float /*deltaTime*/, double /*unscaledDelta*/) {}
    // Step 8.
    virtual void Render() {}
    // After step 8, once every slot has rendered: per-frame state ends here (the input state's
    // pressed flags), so everything in the frame, rendering included, saw it.
    virtual void EndFrame() {}
    // As a scene load begins: before the scene being left is unloaded, or as a staged build of the
    // next one begins (Engine::LoadScene).
    virtual void OnSceneLoadStarted(int /*buildIndex*/) {}
    // Around scene changes: before the old scene's objects are destroyed, and after the new scene
    // has been loaded (its active objects have had Awake and OnEnable).
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
    virtual void OnSceneLoaded(Scene& /*scene*/) {}

private:
    FrameSlot ownSlot;
};

} // namespace s30
