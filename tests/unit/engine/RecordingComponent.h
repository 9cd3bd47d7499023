#pragma once
// A component that appends "<object>.<hook>" to a shared list for every hook the engine calls, so
// tests can compare whole sequences of calls.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace s30::test {

class RecordingComponent : public Component {
public:
    explicit RecordingComponent(std::vector<std::string>& log) : calls(log) {}

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        if (recordUpdates) {
            Record("Update");
        }
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    bool recordUpdates = true;

private:
    void Record(const char* hook) { calls.push_back(gameObject().name() + "." + hook); }
    std::vector<std::string>& calls;
};

} // namespace s30::test
