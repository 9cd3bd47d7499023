/*
 * Keeps the level's cover points and who holds each one, and picks a point for an enemy that needs
 * cover. Choose filters the points with cheap distance and facing tests first, then spends line
 * checks and path searches on the nearest ones left. It reserves nothing: the caller must pass the
 * index to Claim, and to Release when done. Points and holders share one index, so both lists must
 * stay the same length.
 */
#include "platform/fps/CoverMap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/fps/EnemySight.h"
#include "platform/level/NavMesh.h"

namespace s30 {

namespace {

// A threat more than this far off the way toward the shield is not shielded by it.
constexpr float kFacingCosine = 0.55f;
constexpr float kReachTolerance = 0.6f;

float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

float PathLength(const NavPath& path, glm::vec3 from) {
    float length = 0.0f;
    glm::vec3 at = from;
    for (const glm::vec3& corner : path.corners) {
        length += glm::distance(at, corner);
        at = corner;
    }
    return length;
}

} // namespace

CoverMap::CoverMap(std::vector<CoverPoint> points) : all(std::move(points)), holders(all.size(), nullptr) {}

// Starts with every point free, then makes the map available through the engine.
void CoverMap::Awake() {
    holders.assign(all.size(), nullptr);
    engine().Provide<CoverMap>(this);
}

void CoverMap::OnDestroy() {
    // Withdraws the map only if it is still the one provided, so a map that took its place stays.
    if (engine().Get<CoverMap>() == this) {
        engine().Provide<CoverMap>(nullptr);
    }
}

bool CoverMap::Faces(const CoverPoint& point, glm::vec3 threat) const {
    glm::vec3 to = threat - point.position;
    to.y = 0.0f;
    const float length = glm::length(to);
    // The distance test comes first, so a threat within kClosestThreat never reaches the division.
    // With a unit Toward(), a threat 45 degrees off (cosine 0.71) is faced and one 60 degrees off
    // (0.5) is not.
    return length > kClosestThreat && glm::dot(to / length, point.Toward()) >= kFacingCosine;
}

// A quick hint without line checks or paths, so Choose may still find nothing after a true. Unlike
// Choose, it also skips a point the asker itself holds.
bool CoverMap::AnyNear(glm::vec3 seeker, glm::vec3 threat, float radius) const {
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!holders[i] && Flat(all[i].position, seeker) <= radius && Faces(all[i], threat)) {
            return true;
        }
    }
    return false;
}

bool CoverMap::Shields(int index, glm::vec3 threatEye, const PhysicsWorld* physics) const {
    if (index < 0 || std::size_t(index) >= all.size()) {
        return false;
    }
    const glm::vec3 body = all[std::size_t(index)].position + glm::vec3(0.0f, kCrouchChest, 0.0f);
    return Faces(all[std::size_t(index)], threatEye) && !EnemySight::ClearLine(physics, threatEye, body);
}

int CoverMap::Choose(const Query& query, const PhysicsWorld* physics, const NavMesh* mesh) const {
    const float seekerToThreat = Flat(query.seeker, query.threatEye);
    std::vector<std::pair<float, std::size_t>> candidates;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CoverPoint& point = all[i];
        const float travel = Flat(point.position, query.seeker);
        if (travel > query.radius || (holders[i] && holders[i] != query.claimer) ||
            !Faces(point, query.threatEye)) {
            continue;
        }
        const float threat = Flat(point.position, query.threatEye);
        // Advance needs a point nearer the threat than the seeker is by at least kAdvanceGain,
        // FallBack one farther by at least kFallBackGain; Hold accepts both.
        if ((query.kind == CoverKind::Advance && threat > seekerToThreat - kAdvanceGain) ||
            (query.kind == CoverKind::FallBack && threat < seekerToThreat + kFallBackGain)) {
            continue;
        }
        candidates.emplace_back(travel, i);
    }
    // Nearest first; equal distances go to the lower index.
    std::sort(candidates.begin(), candidates.end());
    int tried = 0;
    for (const auto& [travel, i] : candidates) {
        // Counts candidates, not rays, so -1 can also mean that only the nearest kRayBudget were
        // tried.
        if (tried++ >= kRayBudget) {
            break;
        }
        const glm::vec3 at = all[i].position;
        // The point must hide a crouching enemy yet let a standing one see the threat, or peeking
        // from it would be useless.
        if (EnemySight::ClearLine(physics, query.threatEye, at + glm::vec3(0.0f, kCrouchChest, 0.0f)) ||
            !EnemySight::ClearLine(physics, at + glm::vec3(0.0f, kStandingEye, 0.0f), query.threatEye)) {
            continue;
        }
        if (mesh) {
            const NavPath path = mesh->FindPath(query.seeker, at);
            // The radius is measured in a straight line, so the walk may be twice as long: with
            // radius 12, a path over 24 is refused.
            if (!path.complete || path.corners.empty() || Flat(path.corners.back(), at) > kReachTolerance ||
                PathLength(path, query.seeker) > 2.0f * query.radius) {
                continue;
            }
        }
        return int(i);
    }
    return -1;
}

bool CoverMap::Claim(int index, const void* claimer) {
    if (index < 0 || std::size_t(index) >= holders.size()) {
        return false;
    }
    const void*& holder = holders[std::size_t(index)];
    // Claiming a point again as its holder succeeds; points claimed earlier stay held until
    // released.
    if (holder && holder != claimer) {
        return false;
    }
    holder = claimer;
    return true;
}

void CoverMap::Release(int index, const void* claimer) {
    if (index >= 0 && std::size_t(index) < holders.size() && holders[std::size_t(index)] == claimer) {
        holders[std::size_t(index)] = nullptr;
    }
}

const void* CoverMap::HolderOf(int index) const {
    return index >= 0 && std::size_t(index) < holders.size() ? holders[std::size_t(index)] : nullptr;
}

} // namespace s30
