/*
 * Turns each enemy's count of rounds fired and its speed into timed marks on the screen's edge.
 * Every frame Update rebuilds the enemy list from the current group, Listen ages and restarts the
 * timers, and Place gives each pool's marks to the enemies whose timers still run. The entries of
 * heard and enemies are paired by index, so both need the same length before Listen or Place runs.
 * Those two use look unchecked, relying on Update's early return.
 */
#include "mission/SoundCues.h"

#include <algorithm>
#include <cmath>

#include "mission/LevelManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fps/CharacterDamage.h"
#include "platform/fps/EnemyCharacter.h"
#include "platform/fps/FpsLook.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {

void Show(Image& mark, bool shown) {
    if (mark.gameObject().activeSelf() != shown) {
        mark.gameObject().SetActive(shown);
    }
}

bool Alive(const GameObject& enemy) {
    const auto* damage = enemy.GetComponent<CharacterDamage>();
    return enemy.ActiveInHierarchy() && !(damage && damage->Dead());
}

} // namespace

glm::vec2 SoundCues::EdgePoint(float bearingDegrees, glm::vec2 halfSize) {
    const float b = glm::radians(bearingDegrees);
    const glm::vec2 direction{std::sin(b), -std::cos(b)};
    // Onto the border of the unit square, then stretched to the screen's rectangle.
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    // Dividing by the larger component makes it 1: at 45 degrees with halfSize (100, 50) the point
    // is the corner (100, -50). Sine and cosine are never both zero, so neither is reach.
    return direction / reach * halfSize;
}

float SoundCues::BearingTo(const GameObject& enemy) const {
    const glm::vec3 to = enemy.WorldPosition() - look->ViewPosition();
    const glm::vec3 forward = look->ViewForward();
    const float bearing = std::atan2(to.x, to.z) - std::atan2(forward.x, forward.z);
    // Wraps the difference into -180 to 180: an enemy at 170 with the view at -170 gives 340,
    // which becomes -20, a little to the left.
    return glm::degrees(std::remainder(bearing, 2.0f * 3.14159265f));
}

void SoundCues::Update() {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    const bool on = prefs && PlayerRecord::SwitchSetting(*prefs, RecordKeyId::SoundCues);
    const GameObject* group = levelManager ? levelManager->CurrentGroup() : nullptr;
    enemies.clear();
    if (group) {
        for (const auto& enemy : group->Children()) {
            enemies.push_back(enemy.get());
        }
    }
    heard.resize(enemies.size());
    if (!on || !look || !area) {
        heard.assign(enemies.size(), Heard{});
        for (auto* marks : {&shotMarks, &stepMarks}) {
            for (Image* mark : *marks) {
                Show(*mark, false);
            }
        }
        return;
    }
    const UiRect r = area->Rect();
    Frame frame;
    // On a 1280 by 720 area half is (596, 263) and centre.y is -53, so marks run from y -316 to
    // 210, which is 44 from the top and 150 from the bottom.
    frame.half =
        glm::max(glm::vec2(r.width * 0.5f - kEdgeInset, (r.height - kEdgeInset - kBottomInset) * 0.5f),
                 glm::vec2(0.0f));
    frame.centre = {0.0f, (kEdgeInset - kBottomInset) * 0.5f};
    // Out of view is past the half-width the camera shows (its field of view is the vertical one;
    // the view fills the screen, as tall as the canvas).
    const float aspect = r.width / Canvas::kReferenceHeight;
    frame.halfView = glm::degrees(std::atan(std::tan(glm::radians(look->fieldOfView) * 0.5f) * aspect));
    Listen(engine().deltaTime(), frame);
    Place(shotMarks, &Heard::shotFor, kShotSeconds, frame);
    Place(stepMarks, &Heard::stepFor, kStepLinger, frame);
}

void SoundCues::Listen(float dt, const Frame& frame) {
    const glm::vec3 eye = look->ViewPosition();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Heard& h = heard[i];
        const auto* body = enemies[i]->GetComponent<EnemyCharacter>();
        h.shotFor = std::max(h.shotFor - dt, 0.0f);
        h.stepFor = std::max(h.stepFor - dt, 0.0f);
        if (!body || !Alive(*enemies[i])) {
            // The count is kept up to date for an enemy out of action, so its earlier rounds raise
            // no mark if it becomes active again.
            h = Heard{body ? body->shotsFired() : 0};
            continue;
        }
        const float bearing = std::abs(BearingTo(*enemies[i]));
        const bool unseen = bearing > frame.halfView;
        if (body->shotsFired() != h.shotsSeen) {
            // Rounds fired in view are consumed too, so turning away later does not mark them.
            h.shotsSeen = body->shotsFired();
            if (unseen) {
                h.shotFor = kShotSeconds;
            }
        }
        if (!unseen) {
            h.shotFor = 0.0f; // turned toward: the shooter is in sight, the mark has done its work
        }
        const glm::vec3 offset = enemies[i]->WorldPosition() - eye;
        // Height is ignored; only the distance along the ground counts.
        const bool near = glm::length(glm::vec2(offset.x, offset.z)) <= kStepHearing;
        if (near && bearing > 90.0f && body->speed() > kStepSpeed) {
            h.stepFor = kStepLinger;
        }
    }
}

void SoundCues::Place(std::vector<Image*>& marks, float Heard::*timer, float seconds, const Frame& frame) {
    // The most recent sounds first, when there are more than marks.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (heard[i].*timer > 0.0f) {
            order.push_back(i);
        }
    }
    // Equal timers keep the group's order, and sounds beyond the pool's size get no mark.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return heard[a].*timer > heard[b].*timer; });
    for (std::size_t m = 0; m < marks.size(); ++m) {
        Image& mark = *marks[m];
        Show(mark, m < order.size());
        if (m >= order.size()) {
            continue;
        }
        const float bearing = BearingTo(*enemies[order[m]]);
        if (auto* rect = mark.gameObject().GetComponent<RectTransform>()) {
            rect->anchoredPosition = frame.centre + EdgePoint(bearing, frame.half);
        }
        // The sprite points up; the UI turns counter-clockwise.
        mark.rotationDegrees = -bearing;
        // Full for the first half of the time, then fading evenly: a shot with 0.3 s left has
        // alpha 0.3 / 0.75 = 0.4.
        mark.colour.a = std::min(1.0f, heard[order[m]].*timer / (seconds * 0.5f));
    }
}

} // namespace s30
