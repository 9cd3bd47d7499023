#pragma once
// What a button or slider reports to: every screen controller implements it and dispatches on the
// pressed widget's name. The scene builder wires exactly one receiver per widget.
namespace s30 {

class GameObject;

class ClickReceiver {
public:
    virtual ~ClickReceiver() = default;
    // A button was tapped or a slider's value was changed by the user; `pressed` is the widget's
    // object.
    virtual void OnClick(GameObject& pressed) = 0;
};

} // namespace s30
