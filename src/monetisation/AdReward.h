#pragma once
// One subscriber of the rewarded-ad event: the object it belongs to, the name of its handler and
// the call itself. Two subscribers are the same pairing when object and handler name agree, which
// is how removal finds the entry that an earlier add made (a std::function cannot be compared).
#include <functional>
#include <string>
#include <utility>

namespace s30 {

struct AdReward {
    const void* target = nullptr;
    std::string handler;
    std::function<void()> call;

    AdReward() = default;
    AdReward(const void* _target, std::string _handler, std::function<void()> _call)
        : target(_target), handler(std::move(_handler)), call(std::move(_call)) {}

    bool SamePairing(const AdReward& other) const {
        return target == other.target && handler == other.handler;
    }
};

} // namespace s30
