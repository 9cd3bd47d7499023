#pragma once
// Runs the audio system inside the engine's frame: in step 2 it lets the frame's unscaled time pass
// for back ends that count time in frames (the null back end of headless runs), and after Update it
// pushes every sounding source's fields and position to its voice and puts the listener at the
// followed listener point.
//
// Invariants: the engine and the audio system outlive this runtime; while it lives it is the
// engine's AudioRuntime and AudioSystem service. Sources and listener points register themselves
// and leave before they are destroyed, so the lists never hold a dangling pointer.
#include <vector>

#include "platform/engine/EngineSubsystem.h"

namespace s30 {

class AudioListenerPoint;
class AudioSource;
class AudioSystem;
class Engine;

class AudioRuntime final : public EngineSubsystem {
public:
    AudioRuntime(Engine& engine, AudioSystem& system);
    ~AudioRuntime() override;
    AudioRuntime(const AudioRuntime&) = delete;
    AudioRuntime& operator=(const AudioRuntime&) = delete;

    // Step 2 of every frame, held ones included: audio time is real time.
    void PollEvents(double unscaledDelta) override;
    // After Update: sources follow their objects, the listener its point.
    void LateUpdate(float deltaTime, double unscaledDelta) override;

    AudioSystem& System() const { return system; }

    void Track(AudioSource* source);
    void Untrack(AudioSource* source);
    void AddListenerPoint(AudioListenerPoint* point);
    void RemoveListenerPoint(AudioListenerPoint* point);

private:
    Engine& engine;
    AudioSystem& system;
    std::vector<AudioSource*> sources;
    std::vector<AudioListenerPoint*> listenerPoints; // last switched on last
};

} // namespace s30
