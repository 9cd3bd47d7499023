/*
 * Reads the first 32 bytes of a log and tests them in order: magic, format version, page size,
 * checksum. The first test that fails picks the message returned, and an empty string means there
 * is nothing to report. The header's own fields are decoded as big-endian; only the words fed to
 * the checksum change byte order with the magic.
 */
#include "platform/prefs/WalHeader.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace s30 {
namespace {

constexpr size_t headerSize = 32;
constexpr uint32_t magicLittle = 0x377f0682;
constexpr uint32_t magicBig = 0x377f0683;
constexpr uint32_t formatVersion = 3007000;

uint32_t BigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint32_t LittleEndian(const uint8_t* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[0]);
}

} // namespace

std::string CheckWalHeader(const std::filesystem::path& walPath) {
    std::ifstream in(walPath, std::ios::binary);
    if (!in) {
        return {};
    }
    std::array<uint8_t, headerSize> header{};
    in.read(reinterpret_cast<char*>(header.data()), headerSize);
    if (in.gcount() < std::streamsize(headerSize)) {
        return {};
    }
    uint32_t magic = BigEndian(&header[0]);
    if (magic != magicLittle && magic != magicBig) {
        return "the write-ahead log has no valid header";
    }
    if (BigEndian(&header[4]) != formatVersion) {
        return "the write-ahead log has an unknown format version";
    }
    uint32_t pageSize = BigEndian(&header[8]);
    // A power of two has a single bit set, so clearing its lowest bit leaves zero: 4096 & 4095 is
    // 0, but 1000 & 999 is 992. Zero would pass that test too, hence the separate check.
    bool powerOfTwo = pageSize != 0 && (pageSize & (pageSize - 1)) == 0;
    if (!powerOfTwo || pageSize < 512 || pageSize > 65536) {
        return "the write-ahead log names an impossible page size";
    }
    // The header checksum covers its first 24 bytes, read as words in the byte order the magic names.
    uint32_t s0 = 0;
    uint32_t s1 = 0;
    for (size_t i = 0; i < 24; i += 8) {
        uint32_t x0 = magic == magicBig ? BigEndian(&header[i]) : LittleEndian(&header[i]);
        uint32_t x1 = magic == magicBig ? BigEndian(&header[i + 4]) : LittleEndian(&header[i + 4]);
        // Each sum feeds the other, so s1 must take the s0 just updated; both wrap at 32 bits.
        s0 += x0 + s1;
        s1 += x1 + s0;
    }
    if (s0 != BigEndian(&header[24]) || s1 != BigEndian(&header[28])) {
        return "the write-ahead log header fails its checksum";
    }
    return {};
}

} // namespace s30
