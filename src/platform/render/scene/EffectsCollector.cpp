/*
 * Appends to view.effects in two runs: decals in list order, then camera-facing sprites, which are
 * culled by `add` and sorted by depth at the end. Both the culling and the sorting measure depth
 * along axes taken from view.camera, so that must be filled in first. In-hand flashes go to
 * view.handEffects instead, past both the cull and the sort.
 */
#include "platform/render/scene/EffectsCollector.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SceneView.h"
#include "platform/render/scene/Effects.h"

namespace s30 {

namespace {

constexpr glm::vec3 kFlashColour{1.0f, 0.82f, 0.5f};
// Flash tongues and tracers keep at least this share of their distance in width, so far ones
// stay a pixel or so wide instead of vanishing.
constexpr float kLeastAngularWidth = 0.0025f;

// The camera's place and axes in world space. Unit-length axes are needed: the quad builders scale
// them directly into half extents, and depths are read off `forward`.
struct Frame {
    glm::vec3 eye;
    glm::vec3 forward;
    glm::vec3 right;
    glm::vec3 up;
};

// A quad facing the camera, turned by `roll` radians.
EffectQuad Facing(const Frame& f, glm::vec3 centre, float halfSize, float roll, glm::vec4 colour,
                  EffectCell cell) {
    // Roll 0 gives right and up times halfSize; a quarter turn gives up and minus right, so the
    // two edges stay perpendicular at each angle.
    const float c = std::cos(roll) * halfSize;
    const float s = std::sin(roll) * halfSize;
    return {centre, f.right * c + f.up * s, f.up * c - f.right * s, colour, cell};
}

// A quad along the segment from tail to head, turned about it to face the camera.
EffectQuad Along(const Frame& f, glm::vec3 tail, glm::vec3 head, float width, glm::vec4 colour,
                 EffectCell cell) {
    const glm::vec3 centre = (tail + head) * 0.5f;
    const glm::vec3 axis = head - tail;
    // Perpendicular to both the segment and the line of sight, so the strip shows its full width
    // to the eye.
    glm::vec3 across = glm::cross(axis, centre - f.eye);
    const float length = glm::length(across);
    // A segment pointing straight at the eye gives a cross product near zero, which has no usable
    // direction; the camera's right stands in.
    across = length > 1e-8f ? across / length : f.right;
    // The axis is left unnormalized on purpose: half of it is already the half extent from centre
    // to head.
    return {centre, across * (width * 0.5f), axis * 0.5f, colour, cell};
}

// Scales the colour by its own alpha and the fade. For example (1, 0.5, 0, 0.5) at fade 0.5 gives
// a = 0.25 and the result (0.25, 0.125, 0, 0.25).
glm::vec4 Premultiplied(glm::vec4 colour, float fade) {
    const float a = colour.a * fade;
    // Alpha 0 adds light: its brightness is faded instead.
    return colour.a > 0.0f ? glm::vec4(glm::vec3(colour) * a, a) : glm::vec4(glm::vec3(colour) * fade, 0.0f);
}

} // namespace

void CollectEffects(const Effects& effects, SceneView& view) {
    const Camera& camera = view.camera;
    // A zero-length rotation counts as no rotation. Normalizing the others keeps the axes at unit
    // length.
    const glm::quat rotation =
        glm::length(camera.rotation) > 0.0f ? glm::normalize(camera.rotation) : glm::quat(1, 0, 0, 0);
    const Frame f{camera.position, rotation * glm::vec3(0, 0, 1), rotation * glm::vec3(1, 0, 0),
                  rotation * glm::vec3(0, 1, 0)};
    // Signed distance along the view direction: negative behind the eye's plane.
    const auto depthOf = [&f](glm::vec3 p) { return glm::dot(p - f.eye, f.forward); };

    for (const Effects::Decal& d : effects.decals()) {
        // With unit, perpendicular normal and tangent, a corner lies about 0.71 sizes from the
        // centre, so a decal whose centre is a full size behind the eye has no part in front.
        if (!effects.Showing(d) || depthOf(d.centre) < -d.size) {
            continue;
        }
        const float opacity = effects.Opacity(d) * d.darkness;
        const glm::vec3 across = glm::cross(d.normal, d.tangent);
        view.effects.push_back(
            {d.centre, d.tangent * (d.size * 0.5f), across * (d.size * 0.5f), glm::vec4(opacity), d.cell});
    }

    // An index rather than an iterator, as the pushes below may reallocate the list. The decals
    // before it stay out of the sort.
    const auto firstSprite = static_cast<std::ptrdiff_t>(view.effects.size());
    // The margin of one unit keeps a sprite whose centre is just behind the eye but whose edge may
    // reach in front.
    const auto add = [&](const EffectQuad& quad) {
        if (depthOf(quad.centre) > -1.0f) {
            view.effects.push_back(quad);
        }
    };
    for (const Effects::Flash& flash : effects.flashes()) {
        if (!effects.Showing(flash)) {
            continue;
        }
        // Done before the in-hand branch, so a flash in the player's hand lights the scene too.
        if (flash.glow.range > 0.0f && flash.glow.intensity > 0.0f) {
            view.pointLights.push_back(
                PointLight{flash.position, flash.glow.colour, flash.glow.intensity, flash.glow.range});
        }
        const float half = flash.size * 0.5f;
        const float strength = effects.Strength(flash);
        if (flash.inHand) {
            view.handEffects.push_back(Facing(f, flash.position, half, flash.roll,
                                              glm::vec4(kFlashColour, 0.0f), EffectCell::Flash));
            continue;
        }
        add(Facing(f, flash.position, half, flash.roll, glm::vec4(kFlashColour * strength, 0.0f),
                   EffectCell::Flash));
        // The second quad is 1.4 times as large and rolled the other way, so its outline does not
        // line up with the first.
        if (flash.explosion) {
            add(Facing(f, flash.position, half * 1.4f, -flash.roll,
                       glm::vec4(glm::vec3(1.0f, 0.6f, 0.3f) * strength, 0.0f), EffectCell::Puff));
        } else {
            // The tongue of flame out of the barrel, seen from the side by others.
            const glm::vec3 tip = flash.position + flash.forward * (flash.size * 1.2f);
            add(Along(f, flash.position, tip, flash.size * 0.45f, glm::vec4(kFlashColour * 0.9f, 0.0f),
                      EffectCell::Streak));
        }
    }
    for (const Effects::Round& t : effects.tracers()) {
        if (!t.live) {
            continue;
        }
        // The head stops at `distance`, but the tail is measured from `travelled`, so a round that
        // has arrived shrinks as its tail catches up. Were kTracerLength 3, distance 10 and
        // travelled 11 would give head 10 and tail 8. Neither value may be negative, or the
        // clamp's bounds would cross.
        const float headAt = std::min(t.travelled, t.distance);
        const float tailAt = std::clamp(t.travelled - Effects::kTracerLength, 0.0f, headAt);
        if (headAt - tailAt < 0.05f) {
            continue;
        }
        const glm::vec3 head = t.from + t.direction * headAt;
        const glm::vec3 tail = t.from + t.direction * tailAt;
        // The width is 0.03 up to a distance of 12 and grows from there: 0.1 at a distance of 40.
        const float distance = glm::length((head + tail) * 0.5f - f.eye);
        add(Along(f, tail, head, std::max(0.03f, distance * kLeastAngularWidth), glm::vec4(t.colour, 0.0f),
                  EffectCell::Streak));
    }
    for (const Effects::Particle& p : effects.particles()) {
        // Written as a negation so that a NaN age or life is skipped too, as is a life of 0 with
        // any age from 0 up, before the division.
        if (!(p.age < p.life)) {
            continue;
        }
        const float t = p.age / p.life;
        const float size = p.startSize + (p.endSize - p.startSize) * t;
        // Quick to appear, slow to go.
        const float fade = std::min(1.0f, t * 10.0f) * (1.0f - t);
        // The fade climbs to its peak of 0.9 at t = 0.1, then falls in a straight line to 0: 0.475
        // at t = 0.05, 0.5 at t = 0.5.
        const glm::vec4 colour = Premultiplied(p.colour, fade);
        const float speed = glm::length(p.velocity);
        if (p.stretch && speed > 0.1f) {
            // The trail is 0.03 of the velocity but at most 0.5 long: speed 10 gives 0.3, speed 50
            // gives 0.5. The speed check above keeps out particles too slow to have a clear
            // direction.
            const glm::vec3 trail = p.velocity * std::min(0.03f, 0.5f / speed);
            add(Along(f, p.position - trail, p.position, size, colour, p.cell));
        } else {
            add(Facing(f, p.position, size * 0.5f, p.roll, colour, p.cell));
        }
    }
    // Only the sprites are sorted. Those of equal depth may come out in either order, as std::sort
    // is not stable.
    std::sort(view.effects.begin() + firstSprite, view.effects.end(),
              [&depthOf](const EffectQuad& a, const EffectQuad& b) {
                  return depthOf(a.centre) > depthOf(b.centre);
              });
}

} // namespace s30
