#pragma once
// Path finding for enemies over the level's baked navigation mesh (Detour underneath).
//
// A NavMesh owns its Detour mesh and one query object; queries are not thread-safe and run on the main
// thread like the rest of the game. Points are world positions (y up). A query point is first snapped
// onto the mesh within a search box of kSnapExtents half-size; a point with no mesh inside that box
// gives an empty path or found == false rather than an error.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <random>

#include "platform/level/LoadResult.h"
#include "platform/level/NavMeshFile.h"
#include "platform/level/NavPath.h"
#include "platform/level/NavPoint.h"
#include "platform/level/NavRaycastHit.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace s30 {

class NavMesh {
public:
    // Half-size of the box in which query points look for the mesh.
    static constexpr glm::vec3 kSnapExtents{2.0f, 4.0f, 2.0f};

    static LoadResult<NavMesh> Load(const std::filesystem::path& path);
    // sourceName stands for the origin of the tiles in error messages.
    static LoadResult<NavMesh> FromTiles(const NavMeshTiles& tiles, std::string_view sourceName);

    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;
    ~NavMesh();

    NavPath FindPath(const glm::vec3& from, const glm::vec3& to) const;
    // The closest point of the mesh within kSnapExtents.
    NavPoint NearestPoint(const glm::vec3& point) const;
    // Whether the mesh passes within horizontalTolerance (in the xz-plane) and verticalTolerance
    // (along y) of the point.
    bool IsOnMesh(const glm::vec3& point, float horizontalTolerance, float verticalTolerance) const;
    // Walks the straight line from from to to along the mesh surface.
    NavRaycastHit Raycast(const glm::vec3& from, const glm::vec3& to) const;
    // A random point of the mesh connected to centre's polygon and at most radius away from centre
    // (horizontally); random01 gives numbers in [0, 1). Not found when centre is off the mesh.
    NavPoint RandomPointNear(const glm::vec3& centre, float radius,
                             const std::function<float()>& random01) const;
    template <std::uniform_random_bit_generator Generator>
    NavPoint RandomPointNear(const glm::vec3& centre, float radius, Generator& generator) const {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        return RandomPointNear(centre, radius, [&] { return unit(generator); });
    }

    int PolygonCount() const;

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    NavMesh() = default;

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
};

} // namespace s30
