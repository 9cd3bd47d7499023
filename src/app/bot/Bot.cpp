/*
 * Swaps the refill callback of the active player's input component for the pilot's, and puts the
 * old one back. A non-null input means the swap is in place; the on flag outlives scenes, the swap
 * does not.
 */
#include "app/bot/Bot.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/FpsInput.h"
#include "platform/fps/FpsPlayer.h"

namespace s30 {

Bot::Bot(Engine& e) : EngineSubsystem(FrameSlot::Ai), engine(e), pilot(e) {
    engine.AddSubsystem(this);
}

Bot::~Bot() {
    Detach();
    engine.RemoveSubsystem(this);
}

void Bot::SetEnabled(bool value) {
    on = value;
    if (on) {
        Attach();
    } else {
        Detach();
    }
}

void Bot::OnSceneLoaded(Scene&) {
    if (on) {
        Attach();
    }
}

void Bot::OnSceneUnloading(Scene&) {
    // The input component goes with the scene; there is nothing to hand back.
    input = nullptr;
    replaced = nullptr;
    pilot.Reset();
}

void Bot::Attach() {
    // Without this a second call would save the bot's own callback as the replaced one, and Detach
    // would then restore the bot instead of the player's controls.
    if (input) {
        return;
    }
    FpsInput* found = nullptr;
    engine.ForEachObject([&found](GameObject& o) {
        if (!found && o.ActiveInHierarchy() && o.GetComponent<FpsPlayer>()) {
            found = o.GetComponent<FpsInput>();
        }
    });
    if (!found) {
        return;
    }
    input = found;
    replaced = input->refill;
    input->refill = [this](FpsInput& in) { pilot.Fill(in); };
}

void Bot::Detach() {
    if (!input) {
        return;
    }
    input->refill = replaced;
    input = nullptr;
    replaced = nullptr;
    pilot.Reset();
}

} // namespace s30
