#pragma once
// Components: the behaviour attached to scene objects, and the hooks the engine calls on them.
//
// Every hook runs on the main thread. Their order is the engine's contract:
//  - Awake: once, when the object is first active in the hierarchy (at scene load for objects laid
//    out active, at first activation for objects laid out switched off).
//  - OnEnable: each time the object becomes active in the hierarchy, synchronously inside the call
//    that activates it. At scene load each active object gets Awake then OnEnable, object by object
//    in scene order.
//  - Start: once, before the component's first Update: in the same frame if the object became active
//    before that frame's update phase, else in the next frame.
//  - Update: once a frame while the object is active in the hierarchy (not while frames are held).
//  - OnDisable: synchronously when the object stops being active in the hierarchy, and before
//    OnDestroy when an active object is destroyed. Cancels the component's timed sequences.
//  - OnDestroy: when the object is destroyed (at the end of the frame) or its scene unloads; only for
//    components that had Awake.
//  - OnTriggerEnter/Stay/Exit: from the physics step, with the other collider's object.
//  - OnApplicationPause: true when the game goes to the background or a full-screen ad covers it,
//    false when it comes back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Sequence.h"

namespace s30 {

class ComponentList;
class ComponentRegistry;
class Engine;
class GameObject;

class Component {
public:
    virtual ~Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerStay(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // A copy for cloning an object from a template; components that can be cloned override this.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // The type name shown by `dump` (the class name without namespace).
    std::string TypeName() const;

    GameObject& gameObject() const { return *owner; }
    Engine& engine() const;

    // Starts a timed sequence owned by this component; it runs at once up to its first wait.
    void StartSequence(Sequence sequence);
    // Calls `call` after `delay` seconds of scaled time and then every `period` seconds until
    // cancelled by name or until the object is destroyed; survives the object being switched off.
    // A delay of 0 calls it at once, inside this call.
    void InvokeRepeating(std::string name, double delay, double period, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Registers a handler for messages sent by name to this component's object.
    void OnMessage(std::string name, std::function<void(float)> handler);

    bool awoken = false;
    bool started = false;

    // Where this component sits among its object's components.
    std::uint32_t indexInObject() const { return position; }

private:
    friend class ComponentList;
    friend class ComponentRegistry;
    friend class GameObject;
    // Where the registry keeps this component; a copy starts outside every list.
    struct LiveSlots {
        static constexpr std::uint32_t kNone = ~std::uint32_t(0);
        LiveSlots() = default;
        LiveSlots(const LiveSlots&) {}
        LiveSlots& operator=(const LiveSlots&) { return *this; }
        std::uint32_t ofType = kNone;
        std::uint32_t updating = kNone;
        ComponentList* typeList = nullptr;
    };
    GameObject* owner = nullptr;
    std::uint32_t position = 0;
    // Whether the type defines Start or Update, so that the engine's update list holds it.
    bool definesFrameHooks = false;
    LiveSlots live;
    struct MessageHandler {
        std::string name;
        std::function<void(float)> handler;
    };
    std::vector<MessageHandler> messageHandlers;
};

// Whether a component type defines Start or Update of its own (or inherits one from a base other
// than Component).
template <class T> constexpr bool DefinesFrameHooks() {
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()> ||
           !std::is_same_v<decltype(&T::Start), void (Component::*)()>;
}

// Gives a component the Clone of its copy constructor.
template <class T> class CloneableComponent : public Component {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

} // namespace s30
