// Subsystems take their turn by frame slot, whenever they join, and the frame's end comes after
// every slot has rendered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineSubsystem.h"

namespace s30::test {

namespace {

// Writes "<name>.<step>" into a shared log at each step it takes part in.
class LoggingSubsystem : public EngineSubsystem {
public:
    LoggingSubsystem(FrameSlot slot, std::string name, std::vector<std::string>& log)
        : EngineSubsystem(slot), name(std::move(name)), log(log) {}

    void PollEvents(double) override { log.push_back(name + ".poll"); }
    void FixedStep(float) override { log.push_back(name + ".fixed"); }
    void Render() override { log.push_back(name + ".render"); }
    void EndFrame() override { log.push_back(name + ".end"); }

private:
    std::string name;
    std::vector<std::string>& log;
};

} // namespace

TEST(FrameSlotTest, EachStepCallsSubsystemsInSlotOrderThenJoinOrderAndEndsTheFrameLast) {
    std::vector<std::string> log;
    Engine engine;
    // Joined out of slot order; the two UI subsystems keep the order they joined in.
    LoggingSubsystem render(FrameSlot::Render, "render", log);
    LoggingSubsystem physics(FrameSlot::Physics, "physics", log);
    LoggingSubsystem ui(FrameSlot::Ui, "ui", log);
    LoggingSubsystem input(FrameSlot::Input, "input", log);
    LoggingSubsystem secondUi(FrameSlot::Ui, "ui2", log);
    for (EngineSubsystem* s : std::vector<EngineSubsystem*>{&render, &physics, &ui, &input, &secondUi, &ui}) {
        engine.AddSubsystem(s); // joining twice changes nothing
    }
    engine.Frame(Engine::kFixedStep);
    const std::vector<std::string> expected{
        "input.poll",   "ui.poll",   "ui2.poll",   "physics.poll",   "render.poll",
        "input.fixed",  "ui.fixed",  "ui2.fixed",  "physics.fixed",  "render.fixed",
        "input.render", "ui.render", "ui2.render", "physics.render", "render.render",
        "input.end",    "ui.end",    "ui2.end",    "physics.end",    "render.end"};
    EXPECT_EQ(log, expected);
    for (EngineSubsystem* s : std::vector<EngineSubsystem*>{&render, &physics, &ui, &input, &secondUi}) {
        engine.RemoveSubsystem(s);
    }
}

} // namespace s30::test
