/*
 * Puts the small level's navigation tiles through encoding, decoding and loading, and checks that
 * bad input comes back as an error with a useful message. The fixture bakes the tiles once and
 * shares them, so tests damage copies and never the shared set. Damage goes in at one of two
 * points: after encoding, to exercise the header, length and checksum checks, or before encoding,
 * so that the later checks on a tile's contents are reached. The last two tests go through real
 * files on disk instead of byte vectors.
 */
#include <DetourNavMesh.h>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

#include "SmallLevel.h"
#include "platform/level/NavMeshFile.h"

namespace s30 {
namespace {

class NavMeshFileTest : public testing::Test {
protected:
    // Baking runs once before the first test of the suite, not once per test, so every test here
    // depends on the tiles staying unchanged.
    static void SetUpTestSuite() { tiles = new NavMeshTiles(SmallLevelTiles()); }
    static void TearDownTestSuite() {
        delete tiles;
        tiles = nullptr;
    }
    static NavMeshTiles* tiles;

    // The tile with its Detour header patched, so the file's checksum still matches.
    static std::vector<unsigned char> WithPatchedTile(void (*patch)(std::vector<unsigned char>& tile)) {
        // The patch works on a deep copy, because the same tiles serve the tests that run
        // afterwards.
        NavMeshTiles copy = *tiles;
        patch(copy.tiles[0]);
        return EncodeNavMesh(copy);
    }
};

NavMeshTiles* NavMeshFileTest::tiles = nullptr;

TEST_F(NavMeshFileTest, RoundTripsTheTilesAndParameters) {
    const auto decoded = DecodeNavMesh(EncodeNavMesh(*tiles), "round.nav");
    ASSERT_TRUE(decoded.Ok()) << decoded.Error();
    EXPECT_EQ(decoded.Value().tiles, tiles->tiles);
    EXPECT_EQ(decoded.Value().maxPolys, tiles->maxPolys);
    EXPECT_FLOAT_EQ(decoded.Value().tileWidth, tiles->tileWidth);
    // The origin must match bit for bit, while the tile width above may differ by a few units in
    // the last place.
    EXPECT_EQ(std::memcmp(decoded.Value().origin, tiles->origin, sizeof tiles->origin), 0);
}

TEST_F(NavMeshFileTest, RejectsEveryTruncationWithItsByteOffset) {
    const std::vector<unsigned char> bytes = EncodeNavMesh(*tiles);
    // The lengths sit on both sides of field boundaries: 3 bytes cut the four-byte magic short and
    // 4 end right after it, 35 cut the field at offset 32 and 36 end right after it. The last
    // length loses a single byte, so even the smallest loss at the end must be noticed.
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{10}, std::size_t{35}, std::size_t{36},
          std::size_t{44}, std::size_t{45}, bytes.size() / 2, bytes.size() - 1}) {
        const std::vector<unsigned char> cut(bytes.begin(),
                                             bytes.begin() + static_cast<std::ptrdiff_t>(length));
        const auto result = DecodeNavMesh(cut, "cut.nav");
        ASSERT_FALSE(result.Ok()) << "length " << length;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test: file name first, then the byte offset.
        EXPECT_EQ(result.Error().rfind("cut.nav: byte ", 0), 0u) << result.Error();
    }
}

// One four-byte overwrite at a byte offset in the encoded file, with a piece of the message it
// must cause.
struct HeaderFault {
    std::size_t offset;
    std::uint32_t value;
    const char* expected;
};

TEST_F(NavMeshFileTest, RejectsBadHeaderFields) {
    for (const HeaderFault& fault :
         {HeaderFault{0, 0x4e415453, "bad magic"}, HeaderFault{4, 2, "unsupported version 2"},
          HeaderFault{16, 0x7fc00000, "not a finite positive number"},
          HeaderFault{28, 0, "tile counts out of range"}, HeaderFault{36, 5, "tile counts out of range"},
          HeaderFault{32, 0, "polygon limit out of range"}}) {
        // Encoding afresh for each fault keeps the faults apart, so each message has one cause.
        std::vector<unsigned char> bytes = EncodeNavMesh(*tiles);
        std::memcpy(bytes.data() + fault.offset, &fault.value, 4);
        const auto result = DecodeNavMesh(bytes, "bad.nav");
        ASSERT_FALSE(result.Ok()) << fault.expected;
        EXPECT_NE(result.Error().find(fault.expected), std::string::npos) << result.Error();
    }
}

TEST_F(NavMeshFileTest, DetectsAFlippedByteInsideATile) {
    std::vector<unsigned char> bytes = EncodeNavMesh(*tiles);
    // XOR with a non-zero mask always changes the byte, whereas storing a fixed value could happen
    // to match what was there.
    bytes[bytes.size() - 100] ^= 0x40;
    const auto result = DecodeNavMesh(bytes, "flip.nav");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("checksum mismatch"), std::string::npos) << result.Error();
}

TEST_F(NavMeshFileTest, RejectsATileWhoseCountsDisagreeWithItsSize) {
    const auto bytes = WithPatchedTile([](std::vector<unsigned char>& tile) {
        dtMeshHeader header;
        std::memcpy(&header, tile.data(), sizeof header);
        // At three floats each, 1000 more vertices claim 12000 more bytes, while the tile keeps
        // its real size.
        header.vertCount += 1000;
        std::memcpy(tile.data(), &header, sizeof header);
    });
    const auto result = DecodeNavMesh(bytes, "counts.nav");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("but its counts need"), std::string::npos) << result.Error();
}

TEST_F(NavMeshFileTest, RejectsAPolygonThatPointsPastTheVertices) {
    const auto bytes = WithPatchedTile([](std::vector<unsigned char>& tile) {
        dtMeshHeader header;
        std::memcpy(&header, tile.data(), sizeof header);
        // The polygons come after the header and the vertices, each rounded up to a multiple of 4:
        // adding 3 and clearing the low two bits turns 10 into 12 and leaves 12 alone. This sum
        // must follow the tile layout, or the patch would hit other data.
        const std::size_t polysAt = ((sizeof(dtMeshHeader) + 3) & ~std::size_t{3}) +
                                    ((sizeof(float) * 3 * header.vertCount + 3) & ~std::size_t{3});
        dtPoly poly;
        std::memcpy(&poly, tile.data() + polysAt, sizeof poly);
        // Valid indices end at vertCount - 1. The counts stay as they were, so the size check
        // still passes and the polygon check has to find this.
        poly.verts[1] = static_cast<unsigned short>(header.vertCount + 7);
        std::memcpy(tile.data() + polysAt, &poly, sizeof poly);
    });
    const auto result = DecodeNavMesh(bytes, "poly.nav");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("polygon 0 refers to a missing vertex"), std::string::npos)
        << result.Error();
}

TEST_F(NavMeshFileTest, RandomlyDamagedTilesLoadOrFailButNeverBreakQueries) {
    // A fixed seed makes the same sequence of damage come back on every run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    int loaded = 0;
    for (int round = 0; round < 2000; ++round) {
        NavMeshTiles copy = *tiles;
        auto& tile = copy.tiles[0];
        std::uniform_int_distribution<std::size_t> at(0, tile.size() - 1);
        // Rounds cycle through 1 to 8 writes: round 0 makes one, round 7 eight, round 8 one again.
        // Two writes may land on the same byte.
        for (int k = 0; k < 1 + round % 8; ++k) {
            tile[at(random)] = static_cast<unsigned char>(random());
        }
        const auto decoded = DecodeNavMesh(EncodeNavMesh(copy), "damaged.nav");
        if (!decoded.Ok()) {
            continue;
        }
        auto mesh = NavMesh::FromTiles(decoded.Value(), "damaged.nav");
        if (!mesh.Ok()) {
            continue;
        }
        ++loaded;
        // The results are dropped on purpose: after such damage no answer can be predicted, only
        // that the calls return.
        mesh.Value().FindPath({0, 0, -5}, {0, 0, 5});
        mesh.Value().Raycast({0, 0, -5}, {0, 0, 5});
        mesh.Value().RandomPointNear({0, 0, -8}, 4.0f, random);
    }
    // Damage to plain values (heights, flags, the link area Detour rebuilds) still loads.
    EXPECT_GT(loaded, 0);
}

TEST(NavMeshLoad, ReportsAMissingOrEmptyFileByName) {
    const auto missing = NavMesh::Load("/nonexistent/mission_level.nav");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error(), "/nonexistent/mission_level.nav: no such navigation mesh file");

    // The stream below is a temporary in its own block, so the file exists, empty and closed,
    // before Load opens it.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "s30_empty_test.nav";
    { std::ofstream(empty, std::ios::binary); }
    const auto result = NavMesh::Load(empty);
    // Removing the file before the assertions matters because a failed ASSERT leaves the test at
    // once and would leave the file behind.
    std::filesystem::remove(empty);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.Error().find("bad magic"), std::string::npos) << result.Error();
}

TEST(NavMeshLoad, WritesAndReadsBackTheBakedMissionMesh) {
    const auto baked = ReadNavMeshFile(S30_LEVEL_NAV_PATH);
    ASSERT_TRUE(baked.Ok()) << baked.Error();
    const std::filesystem::path copy = std::filesystem::temp_directory_path() / "s30_copy_test.nav";
    // The writer reports by text: an empty string means success, anything else is the error.
    ASSERT_EQ(WriteNavMeshFile(copy, baked.Value()), "");
    const auto again = NavMesh::Load(copy);
    std::filesystem::remove(copy);
    ASSERT_TRUE(again.Ok()) << again.Error();
    EXPECT_GT(again.Value().PolygonCount(), 100);
}

} // namespace
} // namespace s30
