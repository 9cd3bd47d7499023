#pragma once
// The level's cover points as a scene service: while its object lives it is the engine's CoverMap.
// It answers the enemies' cover query and keeps who holds which point, so two enemies never share
// one.
//
// The query (Choose) takes the points near the seeker that face the threat, of the asked kind:
//  - Hold: any such point within the search radius, nearest first;
//  - Advance: only points nearer the threat than the seeker is by at least kAdvanceGain;
//  - FallBack: only points farther from it by at least kFallBackGain.
// A candidate is taken when no other enemy holds it, the threat's eye cannot see a crouching body
// there (a ray at kCrouchChest above the point is blocked by the level), a standing one can look
// over it (so it can fire from it), and the navigation mesh reaches it from the seeker by a walk no
// longer than twice the search radius. At most kRayBudget candidates are tried a query.
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/level/CoverPoint.h"

namespace s30 {

class NavMesh;
class PhysicsWorld;

enum class CoverKind : std::uint8_t { Hold, Advance, FallBack };

class CoverMap : public CloneableComponent<CoverMap> {
public:
    static constexpr int kRayBudget = 6;
    static constexpr float kCrouchChest = 0.8f;
    static constexpr float kStandingEye = 1.6f;
    static constexpr float kAdvanceGain = 5.0f;
    static constexpr float kFallBackGain = 6.0f;
    // Nearer the threat than this, cover is no help.
    static constexpr float kClosestThreat = 5.0f;

    struct Query {
        glm::vec3 seeker{0.0f};
        glm::vec3 threatEye{0.0f};
        float radius = 14.0f;
        CoverKind kind = CoverKind::Hold;
        const void* claimer = nullptr;
    };

    CoverMap() = default;
    explicit CoverMap(std::vector<CoverPoint> points);

    const std::vector<CoverPoint>& points() const { return all; }
    // The index of the chosen point, or -1.
    int Choose(const Query& query, const PhysicsWorld* physics, const NavMesh* mesh) const;
    // Whether any unheld point faces the threat within `radius` of `seeker` (no ray casts).
    bool AnyNear(glm::vec3 seeker, glm::vec3 threat, float radius) const;
    // Whether point `index` still shields a crouching body from `threatEye`.
    bool Shields(int index, glm::vec3 threatEye, const PhysicsWorld* physics) const;

    bool Claim(int index, const void* claimer);
    void Release(int index, const void* claimer);
    const void* HolderOf(int index) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CoverMap>(*this); }
    void Awake() override;
    void OnDestroy() override;

private:
    bool Faces(const CoverPoint& point, glm::vec3 threat) const;

    std::vector<CoverPoint> all;
    std::vector<const void*> holders;
};

} // namespace s30
