/*
 * Stateless conversions between directions, angles and look input. Of and Direction are each
 * other's inverse for unit vectors; LookInput chooses an input and Turned predicts the view it
 * leads to.
 */
#include "app/bot/BotAim.h"

#include <algorithm>
#include <cmath>

namespace s30 {

namespace {

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

float BotAim::Wrap(float degrees) {
    if (!std::isfinite(degrees)) {
        return 0.0f;
    }
    // fmod keeps the sign and stays within a turn, so one correction is enough: 350 becomes -10,
    // and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) {
        a -= 360.0f;
    } else if (a <= -180.0f) {
        a += 360.0f;
    }
    return a;
}

BotAim::Angles BotAim::Of(glm::vec3 d) {
    if (!Finite(d) || glm::dot(d, d) <= 1e-12f) {
        return {};
    }
    const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    return {glm::degrees(std::atan2(d.x, d.z)), -glm::degrees(std::atan2(d.y, horizontal))};
}

glm::vec3 BotAim::Direction(Angles a) {
    const float yaw = glm::radians(a.yaw);
    const float pitch = glm::radians(a.pitch);
    return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

glm::vec2 BotAim::LookInput(Angles current, Angles wanted, float maxStepDegrees, float degreesPerUnit) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(maxStepDegrees > 0.0f) || !(degreesPerUnit > 0.0f) || !std::isfinite(degreesPerUnit)) {
        return {0.0f, 0.0f};
    }
    // Wrapping takes the short way round: from 170 to -170 is +20, not -340.
    glm::vec2 step{Wrap(wanted.yaw - current.yaw), Wrap(wanted.pitch - current.pitch)};
    const float length = glm::length(step);
    if (length > maxStepDegrees) {
        // Both axes shrink alike, which keeps the direction: (30, 40) with a limit of 10 becomes
        // (6, 8).
        step *= maxStepDegrees / length;
    }
    // Positive look-y looks up, which lowers the pitch.
    return {step.x / degreesPerUnit, -step.y / degreesPerUnit};
}

BotAim::Angles BotAim::Turned(Angles current, glm::vec2 lookInput, float degreesPerUnit) {
    return {Wrap(current.yaw + lookInput.x * degreesPerUnit), current.pitch - lookInput.y * degreesPerUnit};
}

float BotAim::Between(glm::vec3 a, glm::vec3 b) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (!(la > 0.0f) || !(lb > 0.0f) || !Finite(a) || !Finite(b)) {
        return 0.0f;
    }
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)));
}

} // namespace s30
