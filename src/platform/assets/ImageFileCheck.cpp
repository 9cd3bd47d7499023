/*
 * Walks the sprite catalogue in table order and stops at the first file that fails. For each file
 * it reads only a fixed head and tail, so the cost does not grow with the size of the image.
 * Damage between the two is not detected.
 */
#include "platform/assets/ImageFileCheck.h"

#include <array>
#include <cstring>
#include <fstream>
#include <stb_image.h>
#include <system_error>
#include <vector>

#include "platform/assets/AssetCatalogue.h"

namespace s30 {

namespace {

// A PNG ends with an empty IEND chunk: its length (0), its type and its CRC.
constexpr std::array<unsigned char, 12> kPngEnd = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
// The signature and the IHDR chunk that holds the size.
constexpr std::size_t kPngHead = 33;

std::string Problem(const std::filesystem::path& file, const SpriteEntry& entry) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::filesystem::exists(file, ec) ? "not a file" : "missing";
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // Tests the error from file_size as well as the open, before the size is used.
    if (ec || !in) {
        return "cannot be read";
    }
    // At least 33 + 12 = 45 bytes are needed. This also keeps the unsigned subtraction in the seek
    // below from wrapping.
    if (size < kPngHead + kPngEnd.size()) {
        return "not a PNG image (" + std::to_string(size) + " bytes)";
    }
    std::vector<unsigned char> head(kPngHead);
    std::array<unsigned char, kPngEnd.size()> tail{};
    in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
    in.seekg(std::streamoff(size - tail.size()));
    in.read(reinterpret_cast<char*>(tail.data()), std::streamsize(tail.size()));
    // A stream failure persists, so one test covers both reads and the seek.
    if (!in) {
        return "cannot be read";
    }
    int width = 0, height = 0, channels = 0;
    if (stbi_info_from_memory(head.data(), int(head.size()), &width, &height, &channels) == 0) {
        return "not a PNG image";
    }
    if (width != entry.width || height != entry.height) {
        return std::to_string(width) + "x" + std::to_string(height) + " pixels, expected " +
               std::to_string(entry.width) + "x" + std::to_string(entry.height);
    }
    // Tested after the size, so a file with both faults is reported for its size.
    if (std::memcmp(tail.data(), kPngEnd.data(), tail.size()) != 0) {
        return "cut short (the PNG's end is missing)";
    }
    return {};
}

} // namespace

std::string FirstBadImage(const std::filesystem::path& root) {
    for (const SpriteEntry& entry : AssetCatalogue::sprites) {
        const std::filesystem::path file = root / (std::string(entry.path) + ".png");
        if (std::string problem = Problem(file, entry); !problem.empty()) {
            return file.string() + ": " + problem;
        }
    }
    return {};
}

} // namespace s30
