/*
 * Turns the level's solid triangles into one Detour tile by running Recast's stages in sequence.
 * Triangles become a voxel heightfield, then a compact heightfield, contours, a polygon mesh and a
 * detail mesh, and each stage reads what earlier ones produced, so the order is fixed. Ladders
 * skip the voxel stages and join at the end as off-mesh connections. A stage that reports failure
 * ends the bake through Failed, which puts the step's name in the result.
 */
#include "platform/level/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <cmath>
#include <memory>

#include "platform/level/LadderLink.h"
#include "platform/level/SolidTriangles.h"

namespace s30 {

namespace {

// Ground polygons and ladder links carry this same bit, so a query filter that includes it accepts
// both.
constexpr unsigned short kWalkFlag = 1;

// Recast memory has to go back through the matching rcFree function; the overloads let one deleter
// type serve all five structures.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

template <class T> using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Parallel arrays in the form Detour takes them: six floats per ladder in verts (foot, then head),
// one element per ladder in the others. The tile parameters point straight into these vectors.
struct LadderLinks {
    std::vector<float> verts;
    std::vector<float> radii;
    std::vector<unsigned char> directions;
    std::vector<unsigned char> areas;
    std::vector<unsigned short> flags;
    std::vector<unsigned int> ids;
};

LadderLinks LadderLinksOf(const LevelData& level) {
    LadderLinks links;
    for (std::size_t i = 0; i < level.ladders.size(); ++i) {
        const LadderLink link = LinkOf(level.ladders[i]);
        links.verts.insert(links.verts.end(),
                           {link.foot.x, link.foot.y, link.foot.z, link.head.x, link.head.y, link.head.z});
        links.radii.push_back(kLadderLinkRadius);
        links.directions.push_back(DT_OFFMESH_CON_BIDIR);
        links.areas.push_back(RC_WALKABLE_AREA);
        links.flags.push_back(kWalkFlag);
        // The ladder's index in level.ladders travels as the connection's user id, which lets a
        // link be traced back to its ladder.
        links.ids.push_back(static_cast<unsigned int>(i));
    }
    return links;
}

LoadResult<NavMeshTiles> Failed(const char* step) {
    return LoadResult<NavMeshTiles>::Failure(std::string("navigation mesh bake failed: ") + step);
}

} // namespace

LoadResult<NavMeshTiles> BuildNavMesh(const LevelData& level, const NavMeshSettings& settings) {
    const TriangleMesh mesh = SolidTriangles(level);
    // Has to come first: the bounds calculation below starts from the first vertex, which an empty
    // mesh lacks.
    if (mesh.TriangleCount() == 0) {
        return Failed("the level has no geometry");
    }
    // False turns off Recast's own log and timers, so the step name from Failed is the only
    // diagnosis.
    rcContext context(false);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlopeDegrees;
    // A small epsilon so that 0.45 / 0.05 counts as 9 cells, not 8.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch - 1e-4f));
    // Climb rounds down while height and radius round up, so quantising errs towards the stricter
    // agent. The default settings give 36 cells of height, 9 of climb and 2 of radius.
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch + 1e-4f));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs - 1e-4f));
    config.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / config.cs);
    config.maxSimplificationError = settings.maxSimplificationError;
    // Region limits are cell counts, not lengths: 64 cells of 0.2 by 0.2 cover 2.56 square metres.
    config.minRegionArea = settings.minRegionCells;
    config.mergeRegionArea = settings.mergeRegionCells;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Sampling distance and error are world units here, not cells; the default 1.2 equals six
    // cells of 0.2.
    config.detailSampleDist = settings.detailSampleDistance;
    config.detailSampleMaxError = settings.detailSampleMaxError;
    rcCalcBounds(mesh.vertices.data(), mesh.VertexCount(), config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    RecastPtr<rcHeightfield> heightfield(rcAllocHeightfield());
    if (!heightfield || !rcCreateHeightfield(&context, *heightfield, config.width, config.height, config.bmin,
                                             config.bmax, config.cs, config.ch)) {
        return Failed("heightfield");
    }
    // Triangles start unwalkable and only those within the slope limit are raised. Steep ones are
    // still rasterised, so walls block the space they fill.
    std::vector<unsigned char> areas(static_cast<std::size_t>(mesh.TriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, mesh.vertices.data(), mesh.VertexCount(),
                            mesh.indices.data(), mesh.TriangleCount(), areas.data());
    if (!rcRasterizeTriangles(&context, mesh.vertices.data(), mesh.VertexCount(), mesh.indices.data(),
                              areas.data(), mesh.TriangleCount(), *heightfield, config.walkableClimb)) {
        return Failed("rasterisation");
    }
    // This filter can make a span walkable again, while the next two only take walkability away.
    // Run after them, it could restore ledges they had removed.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *heightfield);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                               *heightfield, *compact)) {
        return Failed("compact heightfield");
    }
    // The compact form holds its own data, so the voxels can be freed before the remaining stages
    // allocate.
    heightfield.reset();
    // Pulls the walkable area back from walls and drops by the agent's radius (2 cells, 0.4 m by
    // default), so paths can treat the agent as a point.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
        return Failed("erosion by the agent radius");
    }
    // Region building grows along the distance field, so that must exist first. The border size is
    // 0 because a single tile has no neighbours.
    if (!rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return Failed("regions");
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return Failed("contours");
    }
    RecastPtr<rcPolyMesh> polyMesh(rcAllocPolyMesh());
    if (!polyMesh || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh)) {
        return Failed("polygon mesh");
    }
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Heights are sampled from the compact heightfield, which therefore has to live until here.
    if (!detail || !rcBuildPolyMeshDetail(&context, *polyMesh, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return Failed("detail mesh");
    }
    // Recast leaves the flags at zero, and Detour's filter rejects a polygon without an included
    // flag; without this loop no ground could be walked.
    for (int i = 0; i < polyMesh->npolys; ++i) {
        polyMesh->flags[i] = polyMesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }

    // The parameters only borrow pointers, so polyMesh, detail and links must stay alive until
    // dtCreateNavMeshData returns.
    dtNavMeshCreateParams params{};
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Each ladder links the ground in front of its foot with the floor beyond its top, both ways.
    const LadderLinks links = LadderLinksOf(level);
    params.offMeshConVerts = links.verts.data();
    params.offMeshConRad = links.radii.data();
    params.offMeshConDir = links.directions.data();
    params.offMeshConAreas = links.areas.data();
    params.offMeshConFlags = links.flags.data();
    params.offMeshConUserID = links.ids.data();
    params.offMeshConCount = int(links.radii.size());
    // World units again, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    // The polygon mesh stores vertices as whole cells; bmin, cs and ch turn them back into world
    // positions.
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        return Failed("Detour tile data (too many vertices or polygons for one tile?)");
    }
    NavMeshTiles tiles;
    tiles.tiles.emplace_back(data, data + dataSize);
    // Detour allocated the buffer, so it is released with dtFree once the vector holds a copy.
    dtFree(data);
    rcVcopy(tiles.origin, polyMesh->bmin);
    // Width is the x extent and height the z extent, not the vertical one.
    tiles.tileWidth = polyMesh->bmax[0] - polyMesh->bmin[0];
    tiles.tileHeight = polyMesh->bmax[2] - polyMesh->bmin[2];
    tiles.maxTiles = 1;
    // Each off-mesh connection stored in the tile takes a polygon of its own, so 100 ground
    // polygons and 3 ladders need a limit of 103. CheckDetourTile refuses a tile above it.
    tiles.maxPolys = static_cast<std::uint32_t>(polyMesh->npolys + params.offMeshConCount);
    return LoadResult<NavMeshTiles>::Success(std::move(tiles));
}

} // namespace s30
