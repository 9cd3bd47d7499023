#pragma once
// A loaded one-scene engine with a UI system and a root Canvas (1280 x 720, no banner strip unless a
// test asks for it), for building widgets in tests.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClickReceiver.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace s30::test {

// Records the names of the widgets it receives clicks from.
class ClickRecorder : public ClickReceiver {
public:
    std::vector<std::string>& calls;
    explicit ClickRecorder(std::vector<std::string>& sink) : calls(sink) {}
    void OnClick(GameObject& pressed) override { calls.push_back("OnClick " + pressed.name()); }
};

class UiTestScene : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    ClickRecorder receiver{calls};
    Engine engine;
    UiSystem ui{engine};
    GameObject* canvas = nullptr;

    // Builds the scene: `build` adds widgets under the canvas.
    void Load(const std::function<void(GameObject& canvas)>& build) {
        engine.RegisterScene(0, "Test", [&](Scene& s) {
            canvas = &s.CreateRoot("Canvas");
            canvas->AddComponent<Canvas>().bannerHeight = 0.0f;
            build(*canvas);
        });
        engine.LoadSceneNow(0);
    }
    void Frame() { engine.Frame(1.0 / 60.0); }

    // A widget object with a rect placed by its top-left corner in canvas pixels.
    static GameObject& Widget(GameObject& parent, const std::string& name, UiRect r) {
        GameObject& o = parent.AddChild(name);
        auto& rect = o.AddComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.pivot = {0.0f, 0.0f};
        rect.anchoredPosition = {r.x, r.y};
        rect.sizeDelta = {r.width, r.height};
        return o;
    }
    // A button whose hold events and clicks are recorded as "<name>.down", "<name>.up",
    // "<name>.click" and "OnClick <name>".
    Button& AddButton(GameObject& parent, const std::string& name, UiRect r) {
        Button& b = Widget(parent, name, r).AddComponent<Button>();
        b.target = &receiver;
        b.onPointerDown.push_back([this, name] { calls.push_back(name + ".down"); });
        b.onPointerUp.push_back([this, name] { calls.push_back(name + ".up"); });
        b.onClickEvent.push_back([this, name] { calls.push_back(name + ".click"); });
        return b;
    }
};

} // namespace s30::test
