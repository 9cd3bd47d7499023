/*
 * Converts baked tiles to and from the bytes of a navigation mesh file and checks them on the way
 * in. Writing goes from WriteNavMeshFile through EncodeNavMesh to a temporary file that is renamed
 * into place. Reading goes from ReadNavMeshFile to DecodeNavMesh, which walks the bytes with a
 * ByteReader, compares each tile's checksum and then passes the tile to CheckDetourTile. The first
 * problem stops the decoding, and its message gives a byte offset.
 */
#include "platform/level/NavMeshFile.h"

#include <DetourNavMesh.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace s30 {

namespace {

constexpr char kMagic[4] = {'S', '3', '0', 'N'};
// A single baked level is a few megabytes; anything far larger is not one of ours.
constexpr std::uint64_t kMaxFileBytes = 512ull * 1024 * 1024;
// Upper bound for the header's maxTiles; the stored tile count is in turn held to maxTiles.
constexpr std::uint32_t kMaxTiles = 1u << 16;

// 32-bit FNV-1a: each byte is XORed in before the multiplication, which wraps modulo 2^32.
// Encoding and decoding share it, so a change here makes existing files fail their checksum.
std::uint32_t Fnv1a(const unsigned char* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 16777619u;
    }
    return hash;
}

// Appends the lowest byte first by shifting, whatever the host's byte order: 0x01020304 becomes 04
// 03 02 01.
void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// Stores the float's exact bit pattern; F32 reverses it, so values survive a round trip unchanged.
void PutF32(std::vector<unsigned char>& out, float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(out, bits);
}

// Reads little-endian fields, remembering whether it ever ran past the end.
class ByteReader {
public:
    // Keeps a reference, so the vector must outlive the reader and stay unmodified while it is in
    // use.
    explicit ByteReader(const std::vector<unsigned char>& bytes) : bytes(bytes) {}

    // Compares with the bytes left instead of adding to offset, so a huge count cannot wrap
    // around. This relies on offset never passing the end.
    bool Has(std::uint64_t count) const { return count <= bytes.size() - offset; }
    std::size_t Offset() const { return offset; }
    std::uint32_t U32() {
        // A short read jumps to the end, so every later U32 also fails and gives 0. Callers can
        // thus read a run of fields and test Truncated once afterwards.
        if (!Has(4)) {
            offset = bytes.size();
            truncated = true;
            return 0;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            // Widened before the shift, because a byte of 0x80 or more moved up by 24 would not
            // fit a signed int.
            value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
        }
        offset += 4;
        return value;
    }
    float F32() {
        const std::uint32_t bits = U32();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Does no bounds check: the caller must have established that count bytes remain. The pointer
    // leads into the reader's vector and is not a copy.
    const unsigned char* Take(std::size_t count) {
        const unsigned char* at = bytes.data() + offset;
        offset += count;
        return at;
    }
    bool Truncated() const { return truncated; }

private:
    const std::vector<unsigned char>& bytes;
    std::size_t offset = 0;
    bool truncated = false;
};

// Rounds up to a multiple of four, as Detour pads its sections: 5 gives 8, while 8 stays 8.
std::uint64_t Align4(std::uint64_t size) {
    return (size + 3) & ~std::uint64_t{3};
}

// Detour squares coordinate differences in single precision; larger values could overflow to
// infinity, and its closest-edge search then finds no edge and follows a null pointer.
bool SaneCoordinate(float v) {
    return std::isfinite(v) && std::fabs(v) <= kMaxNavCoordinate;
}

} // namespace

// Works from the outside in: header, counts, total size, then the contents of each section. Each
// stage makes the next one's reads valid, so the order matters; the section loops have no bounds
// checks of their own and depend on the size comparison before them.
std::string CheckDetourTile(const unsigned char* data, std::size_t size, std::uint32_t maxPolys) {
    if (size < sizeof(dtMeshHeader)) {
        return "tile smaller than its header";
    }
    // Copied out rather than cast, since data is a plain byte pointer with no promised alignment.
    // The records further down are read the same way.
    dtMeshHeader header;
    std::memcpy(&header, data, sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
        return "not a Detour tile of the version this build reads";
    }
    const int counts[] = {header.vertCount,       header.polyCount,       header.maxLinkCount,
                          header.detailMeshCount, header.detailVertCount, header.detailTriCount,
                          header.bvNodeCount,     header.offMeshConCount, header.offMeshBase};
    for (const int count : counts) {
        // The cap of 16,777,216 also keeps the loops over count * 3 within an int.
        if (count < 0 || count > (1 << 24)) {
            return "tile count out of range";
        }
    }
    if (header.polyCount == 0 || static_cast<std::uint32_t>(header.polyCount) > maxPolys) {
        return "tile polygon count " + std::to_string(header.polyCount) + " outside 1 to " +
               std::to_string(maxPolys);
    }
    // Ground polygons come first and off-mesh ones last, and only ground has detail meshes. With
    // 103 polygons and 3 connections both values must be 100. More connections than polygons gives
    // a negative difference, which cannot match the counts already checked.
    if (header.detailMeshCount != header.polyCount - header.offMeshConCount ||
        header.offMeshBase != header.polyCount - header.offMeshConCount) {
        return "tile detail mesh or off-mesh counts do not match its polygons";
    }
    // When adding a tile, Detour chains its links into a free list and writes to the last one,
    // which does not exist if the count is zero.
    if (header.maxLinkCount == 0) {
        return "tile has no room for links";
    }
    for (int i = 0; i < 3; ++i) {
        if (!SaneCoordinate(header.bmin[i]) || !SaneCoordinate(header.bmax[i]) ||
            header.bmin[i] > header.bmax[i]) {
            return "tile bounds are not finite";
        }
    }
    // Detour quantises positions into 16 bits with this factor.
    const float quantised =
        header.bvQuantFactor * std::max({header.bmax[0] - header.bmin[0], header.bmax[1] - header.bmin[1],
                                         header.bmax[2] - header.bmin[2]});
    // Phrased as negated comparisons so that NaN is refused too. With a factor of 5 (cells of 0.2)
    // the longest side may reach 13107.
    if (!(header.bvQuantFactor > 0.0f) || !(quantised <= 65535.0f)) {
        return "tile bounding-volume scale out of range";
    }
    // The same section layout that dtNavMesh::addTile assumes.
    const std::uint64_t vertsBytes = Align4(sizeof(float) * 3ull * header.vertCount);
    // The ull factors make the arithmetic 64-bit, even where size_t is narrower.
    const std::uint64_t polysBytes = Align4(sizeof(dtPoly) * 1ull * header.polyCount);
    const std::uint64_t linksBytes = Align4(sizeof(dtLink) * 1ull * header.maxLinkCount);
    const std::uint64_t detailMeshesBytes = Align4(sizeof(dtPolyDetail) * 1ull * header.detailMeshCount);
    const std::uint64_t detailVertsBytes = Align4(sizeof(float) * 3ull * header.detailVertCount);
    const std::uint64_t detailTrisBytes = Align4(4ull * header.detailTriCount);
    const std::uint64_t bvBytes = Align4(sizeof(dtBVNode) * 1ull * header.bvNodeCount);
    const std::uint64_t offMeshBytes = Align4(sizeof(dtOffMeshConnection) * 1ull * header.offMeshConCount);
    const std::uint64_t headerBytes = Align4(sizeof(dtMeshHeader));
    const std::uint64_t expected = headerBytes + vertsBytes + polysBytes + linksBytes + detailMeshesBytes +
                                   detailVertsBytes + detailTrisBytes + bvBytes + offMeshBytes;
    // Equality, not just enough room: it ensures that the section pointers taken below end exactly
    // at the end of the data.
    if (expected != size) {
        return "tile is " + std::to_string(size) + " bytes but its counts need " + std::to_string(expected);
    }

    const unsigned char* at = data + headerBytes;
    // Returns the start of the next section and moves past it, so the calls must follow the order
    // of the sections in the tile.
    auto section = [&at](std::uint64_t bytes) {
        const unsigned char* start = at;
        at += bytes;
        return start;
    };
    const unsigned char* vertsAt = section(vertsBytes);
    const unsigned char* polysAt = section(polysBytes);
    // Passed over without a check, because Detour fills the links itself when the tile is added.
    section(linksBytes);
    const unsigned char* detailMeshesAt = section(detailMeshesBytes);
    const unsigned char* detailVertsAt = section(detailVertsBytes);
    const unsigned char* detailTrisAt = section(detailTrisBytes);
    const unsigned char* bvAt = section(bvBytes);
    const unsigned char* offMeshAt = section(offMeshBytes);

    // The loop counts floats, hence the division in the message: float 7 belongs to vertex 2.
    for (int i = 0; i < header.vertCount * 3; ++i) {
        float v;
        std::memcpy(&v, vertsAt + sizeof(float) * i, sizeof v);
        if (!SaneCoordinate(v)) {
            return "tile vertex " + std::to_string(i / 3) + " is not finite";
        }
    }
    for (int i = 0; i < header.polyCount; ++i) {
        dtPoly poly;
        std::memcpy(&poly, polysAt + sizeof(dtPoly) * i, sizeof poly);
        const bool offMesh = poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
        if (offMesh != (i >= header.offMeshBase)) {
            return "polygon " + std::to_string(i) + " has the wrong type for its place";
        }
        // A connection has just its two end points, while ground needs at least a triangle. The
        // upper limit also bounds the loop below, since verts and neis are fixed-size arrays.
        if (poly.vertCount < (offMesh ? 2 : 3) || poly.vertCount > DT_VERTS_PER_POLYGON) {
            return "polygon " + std::to_string(i) + " has " + std::to_string(poly.vertCount) + " vertices";
        }
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= header.vertCount) {
                return "polygon " + std::to_string(i) + " refers to a missing vertex";
            }
            // Neighbours are stored as index plus one, with 0 for none, so 5 means polygon 4. With
            // DT_EXT_LINK set the value describes a border to another tile and is no index.
            const unsigned short neighbour = poly.neis[j];
            if (neighbour != 0 && (neighbour & DT_EXT_LINK) == 0 && neighbour - 1 >= header.polyCount) {
                return "polygon " + std::to_string(i) + " refers to a missing neighbour";
            }
        }
    }
    for (int i = 0; i < header.detailMeshCount; ++i) {
        dtPolyDetail detail;
        std::memcpy(&detail, detailMeshesAt + sizeof(dtPolyDetail) * i, sizeof detail);
        dtPoly poly;
        std::memcpy(&poly, polysAt + sizeof(dtPoly) * i, sizeof poly);
        // Detail mesh i belongs to polygon i. The bases are widened before adding, as a 32-bit sum
        // could wrap to a small number and pass.
        if (std::uint64_t{detail.vertBase} + detail.vertCount >
                static_cast<std::uint64_t>(header.detailVertCount) ||
            std::uint64_t{detail.triBase} + detail.triCount >
                static_cast<std::uint64_t>(header.detailTriCount) ||
            detail.triCount == 0) {
            return "detail mesh " + std::to_string(i) + " lies outside the detail data";
        }
        // Detour's search for the closest boundary edge assumes every polygon has one.
        bool hasBoundaryEdge = false;
        for (unsigned t = 0; t < detail.triCount; ++t) {
            // Four bytes per triangle: three vertex indices, then the edge flags.
            const unsigned char* tri = detailTrisAt + 4ull * (detail.triBase + t);
            for (int k = 0; k < 3; ++k) {
                // Low indices name the polygon's own corners and higher ones its detail vertices.
                // With 4 corners and 3 detail vertices, 0 to 3 are corners, 4 to 6 are detail, and
                // 7 is refused.
                if (tri[k] >= poly.vertCount + detail.vertCount) {
                    return "detail mesh " + std::to_string(i) + " refers to a missing vertex";
                }
                hasBoundaryEdge =
                    hasBoundaryEdge || (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY) != 0;
            }
        }
        if (!hasBoundaryEdge) {
            return "detail mesh " + std::to_string(i) + " has no boundary edge";
        }
    }
    for (int i = 0; i < header.detailVertCount * 3; ++i) {
        float v;
        std::memcpy(&v, detailVertsAt + sizeof(float) * i, sizeof v);
        if (!SaneCoordinate(v)) {
            return "detail vertex " + std::to_string(i / 3) + " is not finite";
        }
    }
    for (int i = 0; i < header.bvNodeCount; ++i) {
        // In a tree of 10 nodes, node 3 may hold -7, which leads exactly to the end, but not -8.
        // Widening before the negation covers the lowest int, which has no positive counterpart.
        dtBVNode node;
        std::memcpy(&node, bvAt + sizeof(dtBVNode) * i, sizeof node);
        // A leaf names a polygon; an inner node skips its subtree, and the skip must stay in the tree.
        if (node.i >= header.polyCount ||
            (node.i < 0 && -static_cast<long long>(node.i) > header.bvNodeCount - i)) {
            return "bounding-volume node " + std::to_string(i) + " points outside the tile";
        }
    }
    for (int i = 0; i < header.offMeshConCount; ++i) {
        dtOffMeshConnection connection;
        std::memcpy(&connection, offMeshAt + sizeof(dtOffMeshConnection) * i, sizeof connection);
        // Connections and their polygons run in step: with a base of 100, connection 2 must name
        // polygon 102.
        if (connection.poly != header.offMeshBase + i) {
            return "off-mesh connection " + std::to_string(i) + " refers to the wrong polygon";
        }
    }
    return {};
}

// The order of fields has to mirror DecodeNavMesh. The header takes 40 bytes and each tile 8 more
// than its data, so one tile of 1000 bytes gives 1048. Nothing is validated here.
std::vector<unsigned char> EncodeNavMesh(const NavMeshTiles& navMesh) {
    std::vector<unsigned char> out(std::begin(kMagic), std::end(kMagic));
    PutU32(out, kNavMeshFileVersion);
    for (const float v : navMesh.origin) {
        PutF32(out, v);
    }
    PutF32(out, navMesh.tileWidth);
    PutF32(out, navMesh.tileHeight);
    PutU32(out, navMesh.maxTiles);
    PutU32(out, navMesh.maxPolys);
    PutU32(out, static_cast<std::uint32_t>(navMesh.tiles.size()));
    for (const auto& tile : navMesh.tiles) {
        PutU32(out, static_cast<std::uint32_t>(tile.size()));
        PutU32(out, Fnv1a(tile.data(), tile.size()));
        out.insert(out.end(), tile.begin(), tile.end());
    }
    return out;
}

LoadResult<NavMeshTiles> DecodeNavMesh(const std::vector<unsigned char>& bytes, std::string_view sourceName) {
    const std::string source(sourceName);
    auto failure = [&source](std::size_t offset, const std::string& problem) {
        return LoadResult<NavMeshTiles>::Failure(source + ": byte " + std::to_string(offset) + ": " +
                                                 problem);
    };
    // The size test comes first so that memcmp and the Take below stay inside a very short file.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        return failure(0, "not a navigation mesh file (bad magic)");
    }
    ByteReader reader(bytes);
    reader.Take(sizeof kMagic);
    const std::uint32_t version = reader.U32();
    // A file cut off within the version reads as 0; skipping the comparison then lets the
    // truncation check below report the real cause.
    if (!reader.Truncated() && version != kNavMeshFileVersion) {
        return failure(4, "unsupported version " + std::to_string(version) + " (this build reads " +
                              std::to_string(kNavMeshFileVersion) + ")");
    }
    NavMeshTiles navMesh;
    for (float& v : navMesh.origin) {
        v = reader.F32();
    }
    navMesh.tileWidth = reader.F32();
    navMesh.tileHeight = reader.F32();
    navMesh.maxTiles = reader.U32();
    navMesh.maxPolys = reader.U32();
    const std::uint32_t tileCount = reader.U32();
    if (reader.Truncated()) {
        return failure(reader.Offset(), "file ends inside the header");
    }
    const bool finite = std::isfinite(navMesh.origin[0]) && std::isfinite(navMesh.origin[1]) &&
                        std::isfinite(navMesh.origin[2]) && std::isfinite(navMesh.tileWidth) &&
                        std::isfinite(navMesh.tileHeight) && navMesh.tileWidth > 0.0f &&
                        navMesh.tileHeight > 0.0f;
    if (!finite) {
        return failure(8, "origin or tile size is not a finite positive number");
    }
    // The offsets in these messages are field positions: maxTiles starts at byte 28 and maxPolys
    // at byte 32.
    if (navMesh.maxTiles == 0 || navMesh.maxTiles > kMaxTiles || tileCount == 0 ||
        tileCount > navMesh.maxTiles) {
        return failure(28, "tile counts out of range (" + std::to_string(tileCount) + " of at most " +
                               std::to_string(navMesh.maxTiles) + ")");
    }
    if (navMesh.maxPolys == 0 || navMesh.maxPolys > (1u << 22)) {
        return failure(32, "polygon limit out of range");
    }
    for (std::uint32_t i = 0; i < tileCount; ++i) {
        // Remembers where the tile's record begins, so each message about the tile points at its
        // size field.
        const std::size_t tileAt = reader.Offset();
        const std::uint32_t size = reader.U32();
        const std::uint32_t checksum = reader.U32();
        // Take relies on this test of size.
        if (reader.Truncated() || !reader.Has(size)) {
            return failure(tileAt, "file ends inside tile " + std::to_string(i));
        }
        const unsigned char* data = reader.Take(size);
        // Runs before the structural check so that damaged bytes are reported as corruption, not
        // as some odd count or index.
        if (Fnv1a(data, size) != checksum) {
            return failure(tileAt, "tile " + std::to_string(i) + " is corrupt (checksum mismatch)");
        }
        const std::string fault = CheckDetourTile(data, size, navMesh.maxPolys);
        if (!fault.empty()) {
            return failure(tileAt, "tile " + std::to_string(i) + ": " + fault);
        }
        // Copies the tile, so the result does not depend on the caller's bytes.
        navMesh.tiles.emplace_back(data, data + size);
    }
    if (reader.Offset() != bytes.size()) {
        return failure(reader.Offset(), "unexpected bytes after the last tile");
    }
    return LoadResult<NavMeshTiles>::Success(std::move(navMesh));
}

// The temporary file sits beside the target, and until the rename an existing file at path keeps
// its old contents.
std::string WriteNavMeshFile(const std::filesystem::path& path, const NavMeshTiles& navMesh) {
    const std::vector<unsigned char> bytes = EncodeNavMesh(navMesh);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The enclosing block closes the stream, and so flushes it, before the rename.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) {
            return temporary.string() + ": cannot create the file";
        }
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            return temporary.string() + ": cannot write the file";
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        return path.string() + ": cannot replace the file: " + error.message();
    }
    return {};
}

LoadResult<NavMeshTiles> ReadNavMeshFile(const std::filesystem::path& path) {
    std::error_code error;
    // Gives false for a missing path, a directory or a failed lookup, which all end in the same
    // message.
    if (!std::filesystem::is_regular_file(path, error)) {
        return LoadResult<NavMeshTiles>::Failure(path.string() + ": no such navigation mesh file");
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The size is checked before it is used to allocate the buffer.
    if (error || size > kMaxFileBytes) {
        return LoadResult<NavMeshTiles>::Failure(path.string() + ": cannot read the navigation mesh file");
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open as well as a file shorter than the size just measured. An empty file
    // gets through and is refused by DecodeNavMesh for its magic.
    if (!file) {
        return LoadResult<NavMeshTiles>::Failure(path.string() + ": cannot read the navigation mesh file");
    }
    return DecodeNavMesh(bytes, path.string());
}

} // namespace s30
