/*
 * Forwards a component's timed work to the engine's scheduler, passing the component itself along
 * with each sequence or named call. The engine is reached through the owning object, which is null
 * until the component is attached, so these calls cannot be made from a constructor.
 */
#include "platform/engine/Component.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace s30 {

Component::~Component() = default;

std::string Component::TypeName() const {
    // Dereferencing gives the most derived type, so subclasses need no override.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The result is allocated with malloc, hence free below, which also accepts the null of a
    // failed call.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // s30::Door becomes Door; a name without a namespace stays whole.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Engine& Component::engine() const {
    return owner->engine();
}

void Component::StartSequence(Sequence sequence) {
    engine().scheduler().Start(*this, std::move(sequence));
}

void Component::InvokeRepeating(std::string name, double delay, double period, std::function<void()> call) {
    engine().scheduler().Invoke(*this, std::move(name), delay, period, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    engine().scheduler().CancelInvoke(*this, name);
}

void Component::CancelInvoke() {
    engine().scheduler().CancelInvokes(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return engine().scheduler().IsInvoking(*this, name);
}

void Component::OnMessage(std::string name, std::function<void(float)> handler) {
    messageHandlers.push_back(MessageHandler{std::move(name), std::move(handler)});
}

} // namespace s30
