/*
 * Loads a tiled Detour navigation mesh and answers walking questions on it: nearest point, path,
 * straight-line cast and random point. Loading checks each tile before Detour gets a copy, then
 * sets up one query object over the finished mesh. The position queries share a pattern: refuse
 * wild numbers, snap the given position to a polygon, then work from that polygon and the snapped
 * point. They also share the query object, whose search nodes are scratch memory, so even const
 * calls on one NavMesh must not run on several threads at once.
 */
#include "platform/level/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace s30 {

namespace {

// Enough search nodes and corridor polygons for a path across the whole level.
constexpr int kMaxSearchNodes = 16384;
// Sizes local arrays, so raising it costs stack: with 32-bit polygon references, 4096 entries take
// 16 KB per call. A longer corridor is cut off at its far end, which FindPath notices because the
// last polygon is then not the goal's.
constexpr int kMaxPathPolygons = 4096;
constexpr int kMaxCorners = 512;
constexpr int kMaxNearbyPolygons = 256;
constexpr int kRandomPointAttempts = 16;

// Detour passes a polygon only if it shares a bit with the include flags, so a polygon with flags
// 0 is not walkable here even though nothing is excluded.
dtQueryFilter WalkFilter() {
    dtQueryFilter filter;
    filter.setIncludeFlags(0xffff);
    filter.setExcludeFlags(0);
    return filter;
}

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

// Works on x and z only, so height does not count: corners at (0, 0), (4, 0) and (0, 3) give 6
// whatever their y. The absolute value makes the winding order irrelevant.
float TriangleArea2D(const float* a, const float* b, const float* c) {
    return std::fabs((b[0] - a[0]) * (c[2] - a[2]) - (c[0] - a[0]) * (b[2] - a[2])) * 0.5f;
}

// Detour has no defence against infinities or NaNs in query points (see kMaxNavCoordinate).
bool Sane(const glm::vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) &&
           std::fabs(p.x) <= kMaxNavCoordinate && std::fabs(p.y) <= kMaxNavCoordinate &&
           std::fabs(p.z) <= kMaxNavCoordinate;
}

// Zero is accepted, while negative, infinite and NaN lengths are refused.
bool SaneLength(float length) {
    return std::isfinite(length) && length >= 0.0f && length <= kMaxNavCoordinate;
}

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// random01 is outside code: keep its numbers inside [0, 1) whatever it returns.
float Unit(const std::function<float()>& random01) {
    const float value = random01();
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(value >= 0.0f)) {
        return 0.0f;
    }
    // The largest float below 1 stands in for 1 and above, because the area picks in
    // RandomPointNear compare with a strict less-than.
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

} // namespace

void NavMesh::MeshDeleter::operator()(dtNavMesh* navMesh) const {
    dtFreeNavMesh(navMesh);
}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* navQuery) const {
    dtFreeNavMeshQuery(navQuery);
}

NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

LoadResult<NavMesh> NavMesh::Load(const std::filesystem::path& path) {
    LoadResult<NavMeshTiles> tiles = ReadNavMeshFile(path);
    if (!tiles) {
        return LoadResult<NavMesh>::Failure(tiles.Error());
    }
    return FromTiles(tiles.Value(), path.string());
}

// Fails as a whole on the first bad tile; the half-built mesh and query are then released by their
// deleters.
LoadResult<NavMesh> NavMesh::FromTiles(const NavMeshTiles& tiles, std::string_view sourceName) {
    const std::string source(sourceName);
    auto failure = [&source](const std::string& problem) {
        return LoadResult<NavMesh>::Failure(source + ": " + problem);
    };
    NavMesh result;
    result.mesh.reset(dtAllocNavMesh());
    result.query.reset(dtAllocNavMeshQuery());
    if (!result.mesh || !result.query) {
        return failure("out of memory");
    }
    dtNavMeshParams params{};
    std::memcpy(params.orig, tiles.origin, sizeof params.orig);
    params.tileWidth = tiles.tileWidth;
    params.tileHeight = tiles.tileHeight;
    params.maxTiles = static_cast<int>(tiles.maxTiles);
    params.maxPolys = static_cast<int>(tiles.maxPolys);
    // The order matters: init allocates tables from these numbers, so it runs last, after the
    // counts have passed their limits of 65536 tiles and 4194304 polygons per tile.
    if (tiles.tiles.empty() || tiles.maxTiles == 0 || tiles.tiles.size() > tiles.maxTiles ||
        tiles.maxTiles > (1u << 16) || tiles.maxPolys == 0 || tiles.maxPolys > (1u << 22) ||
        dtStatusFailed(result.mesh->init(&params))) {
        return failure("navigation mesh parameters out of range");
    }
    for (std::size_t i = 0; i < tiles.tiles.size(); ++i) {
        const auto& tile = tiles.tiles[i];
        // Must come before addTile, which follows the counts in the tile header without comparing
        // them with the buffer's real size.
        const std::string fault = CheckDetourTile(tile.data(), tile.size(), tiles.maxPolys);
        if (!fault.empty()) {
            return failure("tile " + std::to_string(i) + ": " + fault);
        }
        // The mesh keeps using this buffer in place, writes its links into it and later releases
        // it with dtFree. It therefore needs its own copy from dtAlloc, not the caller's const
        // bytes.
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
        if (!data) {
            return failure("out of memory");
        }
        std::memcpy(data, tile.data(), tile.size());
        if (dtStatusFailed(
                result.mesh->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            // Ownership passes to the mesh only when addTile succeeds, so after a failure the
            // buffer has to be freed here.
            dtFree(data);
            return failure("tile " + std::to_string(i) + " does not fit the mesh (duplicate place?)");
        }
    }
    // The query stores the mesh's raw address. Moving a NavMesh hands over the pointers without
    // relocating the dtNavMesh, so that address stays valid.
    if (dtStatusFailed(result.query->init(result.mesh.get(), kMaxSearchNodes))) {
        return failure("cannot set up navigation queries");
    }
    return LoadResult<NavMesh>::Success(std::move(result));
}

NavPoint NavMesh::NearestPoint(const glm::vec3& point) const {
    if (!Sane(point)) {
        return {};
    }
    const dtQueryFilter filter = WalkFilter();
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour can succeed and still find nothing within the snap extents; the reference then is 0,
    // so both have to be tested.
    if (dtStatusFailed(query->findNearestPoly(&point.x, &kSnapExtents.x, &filter, &ref, nearest)) ||
        ref == 0) {
        return {};
    }
    return {true, ToVec(nearest)};
}

bool NavMesh::IsOnMesh(const glm::vec3& point, float horizontalTolerance, float verticalTolerance) const {
    if (!Sane(point) || !SaneLength(horizontalTolerance) || !SaneLength(verticalTolerance)) {
        return false;
    }
    const dtQueryFilter filter = WalkFilter();
    const float extents[3] = {horizontalTolerance, verticalTolerance, horizontalTolerance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) || ref == 0) {
        return false;
    }
    const glm::vec3 found = ToVec(nearest);
    // Detour picks polygons by an axis-aligned box, so the point it finds still has to be
    // measured. With a horizontal tolerance of 0.5, a point off by 0.4 in both x and z lies within
    // the box but is about 0.57 away, and is refused.
    return HorizontalDistance(found, point) <= horizontalTolerance &&
           std::fabs(found.y - point.y) <= verticalTolerance;
}

NavPath NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to) const {
    if (!Sane(from) || !Sane(to)) {
        return {};
    }
    const dtQueryFilter filter = WalkFilter();
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float start[3];
    float end[3];
    // The status is not needed here: both references start at 0, so a failed search looks the same
    // as finding no polygon.
    query->findNearestPoly(&from.x, &kSnapExtents.x, &filter, &startRef, start);
    query->findNearestPoly(&to.x, &kSnapExtents.x, &filter, &endRef, end);
    NavPath path;
    if (startRef == 0 || endRef == 0) {
        return path;
    }
    std::array<dtPolyRef, kMaxPathPolygons> polygons;
    int polygonCount = 0;
    const dtStatus status = query->findPath(startRef, endRef, start, end, &filter, polygons.data(),
                                            &polygonCount, kMaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) {
        return path;
    }
    // Detour reports a partial result when the goal cannot be reached and gives the corridor to
    // the polygon it found nearest. The second test also catches a corridor cut short by the size
    // of the array.
    path.complete = !dtStatusDetail(status, DT_PARTIAL_RESULT) && polygons[polygonCount - 1] == endRef;
    if (!path.complete) {
        // Head for the reachable point nearest to the goal.
        float closest[3];
        if (dtStatusSucceed(query->closestPointOnPoly(polygons[polygonCount - 1], end, closest, nullptr))) {
            std::memcpy(end, closest, sizeof end);
        }
    }
    std::array<float, kMaxCorners * 3> corners;
    std::array<unsigned char, kMaxCorners> flags;
    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(start, end, polygons.data(), polygonCount, corners.data(),
                                               flags.data(), nullptr, &cornerCount, kMaxCorners))) {
        // It may have been set to true above, and a path without corners must not count as
        // complete.
        path.complete = false;
        return path;
    }
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back(ToVec(&corners[static_cast<std::size_t>(i) * 3]));
        // An entry belongs to the leg that leaves its corner: linkFrom[i] set means that going
        // from corner i to corner i + 1 crosses an off-mesh link. Both vectors keep the same
        // length.
        path.linkFrom.push_back((flags[static_cast<std::size_t>(i)] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) !=
                                0);
    }
    // Starting right on a link's end, the straight path does not flag the link it takes first: its
    // start is the route's start. Starting a step off, the link's start is a corner of its own,
    // flagged, and the step to it is walked.
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // The second polygon of the corridor being a link is not enough: it is so in both cases.
    // Starting a step off, linkFrom[1] is already set and the first leg stays a walk.
    if (polygonCount > 1 && cornerCount > 1 && !path.linkFrom[1] &&
        dtStatusSucceed(mesh->getTileAndPolyByRef(polygons[1], &tile, &poly)) &&
        poly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
        path.linkFrom[0] = true;
    }
    return path;
}

// The cast runs along the surface from the snapped start, so fraction is measured from there and
// not from the given position.
NavRaycastHit NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to) const {
    const dtQueryFilter filter = WalkFilter();
    NavRaycastHit result;
    if (!Sane(from) || !Sane(to)) {
        return result;
    }
    dtPolyRef startRef = 0;
    float start[3];
    if (dtStatusFailed(query->findNearestPoly(&from.x, &kSnapExtents.x, &filter, &startRef, start)) ||
        startRef == 0) {
        return result;
    }
    result.startOnMesh = true;
    std::array<dtPolyRef, kMaxPathPolygons> visited;
    dtRaycastHit hit{};
    hit.path = visited.data();
    hit.maxPath = kMaxPathPolygons;
    // A failed cast withdraws startOnMesh, so callers see the same answer as for a start off the
    // mesh.
    if (dtStatusFailed(query->raycast(startRef, start, &to.x, &filter, 0, &hit))) {
        result.startOnMesh = false;
        return result;
    }
    const glm::vec3 startPoint = ToVec(start);
    // Detour's sign that the ray reached its end without meeting a wall. The target's height may
    // be off the surface, so the point is put on the last polygon crossed.
    if (hit.t == FLT_MAX) {
        result.point = to;
        if (hit.pathCount > 0) {
            float onMesh[3];
            if (dtStatusSucceed(
                    query->closestPointOnPoly(visited[hit.pathCount - 1], &to.x, onMesh, nullptr))) {
                result.point = ToVec(onMesh);
            }
        }
        return result;
    }
    result.blocked = true;
    result.fraction = hit.t;
    // With a start at x = 2, a target at x = 10 and t = 0.25, the hit is at x = 4. The cast
    // ignores height, so the interpolated y is only a fallback for when the polygon gives none.
    result.point = startPoint + (to - startPoint) * hit.t;
    if (hit.pathCount > 0) {
        float height = result.point.y;
        if (dtStatusSucceed(query->getPolyHeight(visited[hit.pathCount - 1], &result.point.x, &height))) {
            result.point.y = height;
        }
    }
    result.normal = ToVec(hit.hitNormal);
    return result;
}

// Once the centre snaps to the mesh this returns a point, at worst the snapped centre itself. Each
// attempt calls random01 four times, so one call draws up to 64 numbers.
NavPoint NavMesh::RandomPointNear(const glm::vec3& centre, float radius,
                                  const std::function<float()>& random01) const {
    if (!Sane(centre)) {
        return {};
    }
    const dtQueryFilter filter = WalkFilter();
    dtPolyRef startRef = 0;
    float start[3];
    if (dtStatusFailed(query->findNearestPoly(&centre.x, &kSnapExtents.x, &filter, &startRef, start)) ||
        startRef == 0) {
        return {};
    }
    // An unusable radius counts as 0.
    const float searchRadius = SaneLength(radius) ? radius : 0.0f;
    std::array<dtPolyRef, kMaxNearbyPolygons> nearby;
    int nearbyCount = 0;
    if (dtStatusFailed(query->findPolysAroundCircle(startRef, start, searchRadius, &filter, nearby.data(),
                                                    nullptr, nullptr, &nearbyCount, kMaxNearbyPolygons)) ||
        nearbyCount == 0) {
        return {true, ToVec(start)};
    }
    std::array<float, kMaxNearbyPolygons> areas{};
    float totalArea = 0.0f;
    for (int i = 0; i < nearbyCount; ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh->getTileAndPolyByRefUnsafe(nearby[i], &tile, &poly);
        float area = 0.0f;
        // Polygons are convex, so the triangles fanning out from corner 0 cover them exactly. The
        // indices in verts are multiplied by 3 because the tile stores its vertices as a flat run
        // of floats.
        for (int j = 2; j < poly->vertCount; ++j) {
            area += TriangleArea2D(&tile->verts[poly->verts[0] * 3], &tile->verts[poly->verts[j - 1] * 3],
                                   &tile->verts[poly->verts[j] * 3]);
        }
        areas[i] = area;
        totalArea += area;
    }
    const glm::vec3 startPoint = ToVec(start);
    for (int attempt = 0; attempt < kRandomPointAttempts && totalArea > 0.0f; ++attempt) {
        // A polygon by area, then a triangle of its fan by area, then a uniform point inside it.
        float pick = Unit(random01) * totalArea;
        // The last polygon is the fallback when rounding in the subtractions leaves pick past
        // every area. For areas 2, 6 and 2 and a random 0.5, pick is 5: not below 2, it becomes 3,
        // which is below 6, so the second is chosen.
        int chosen = nearbyCount - 1;
        for (int i = 0; i < nearbyCount; ++i) {
            if (pick < areas[i]) {
                chosen = i;
                break;
            }
            pick -= areas[i];
        }
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh->getTileAndPolyByRefUnsafe(nearby[chosen], &tile, &poly);
        float trianglePick = Unit(random01) * areas[chosen];
        int corner = poly->vertCount - 1;
        for (int j = 2; j < poly->vertCount; ++j) {
            const float area =
                TriangleArea2D(&tile->verts[poly->verts[0] * 3], &tile->verts[poly->verts[j - 1] * 3],
                               &tile->verts[poly->verts[j] * 3]);
            if (trianglePick < area) {
                corner = j;
                break;
            }
            trianglePick -= area;
        }
        const glm::vec3 a = ToVec(&tile->verts[poly->verts[0] * 3]);
        const glm::vec3 b = ToVec(&tile->verts[poly->verts[corner - 1] * 3]);
        const glm::vec3 c = ToVec(&tile->verts[poly->verts[corner] * 3]);
        float u = Unit(random01);
        float v = Unit(random01);
        // Pairs summing to more than 1 fall in the other half of the parallelogram; mirroring
        // keeps the spread even. For example 0.8 and 0.7 become 0.2 and 0.3.
        if (u + v > 1.0f) {
            u = 1.0f - u;
            v = 1.0f - v;
        }
        glm::vec3 point = a + (b - a) * u + (c - a) * v;
        float onPoly[3];
        // The flat triangle only approximates the ground, so the point takes its height from the
        // polygon's surface.
        if (dtStatusSucceed(query->closestPointOnPoly(nearby[chosen], &point.x, onPoly, nullptr))) {
            point = ToVec(onPoly);
        }
        // The polygons merely touch the circle and can reach far beyond it, so points outside are
        // thrown away and drawn again.
        if (HorizontalDistance(point, startPoint) <= searchRadius) {
            return {true, point};
        }
    }
    return {true, startPoint};
}

int NavMesh::PolygonCount() const {
    int count = 0;
    // The const pointer is needed: dtNavMesh's non-const getTile overload is private, and a plain
    // pointer would select it.
    const dtNavMesh* constMesh = mesh.get();
    for (int i = 0; i < constMesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = constMesh->getTile(i);
        // Slots without a tile have no header.
        if (tile && tile->header) {
            count += tile->header->polyCount;
        }
    }
    return count;
}

} // namespace s30
