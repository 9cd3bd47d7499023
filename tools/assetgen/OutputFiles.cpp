/*
 * Writes finished assets to disk and reports failure as text instead of throwing. All three
 * writers create the parent folder first, and WriteWav builds its whole file in memory and hands
 * it to WriteText.
 */
#include "OutputFiles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stb_image_write.h>
#include <system_error>

namespace s30::assetgen {

namespace {

// A bare file name has no parent, so ec stays clear and the result is empty, meaning success.
std::string MakeParent(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    return ec ? "cannot create folder " + file.parent_path().string() + ": " + ec.message() : "";
}

// Bytes go out lowest first, as WAV requires, whatever the byte order of the machine.
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(char((v >> (8 * i)) & 255));
    }
}

void Put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 255));
    out.push_back(char(v >> 8));
}

} // namespace

std::string OutputFiles::WritePng(const std::filesystem::path& file, int width, int height,
                                  const std::vector<uint8_t>& rgba) {
    if (std::string err = MakeParent(file); !err.empty()) {
        return err;
    }
    if (stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        return "cannot write " + file.string();
    }
    return "";
}

std::string OutputFiles::WriteWav(const std::filesystem::path& file, const std::vector<float>& samples,
                                  int rate) {
    if (std::string err = MakeParent(file); !err.empty()) {
        return err;
    }
    std::string out;
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    out += "RIFF";
    // The size counts everything after this field: for 44100 samples, 88200 data bytes plus 36 of
    // header.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, uint32_t(rate));
    Put32(out, uint32_t(rate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float v : samples) {
        // Clamping first prevents wrap-around in 16 bits; -1 becomes -32767, so the scale is
        // symmetric.
        long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        Put16(out, uint16_t(int16_t(s)));
    }
    return WriteText(file, out);
}

std::string OutputFiles::WriteText(const std::filesystem::path& file, const std::string& text) {
    if (std::string err = MakeParent(file); !err.empty()) {
        return err;
    }
    // Binary mode keeps newline bytes in WAV data untouched.
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(text.data(), std::streamsize(text.size()));
    // Closing flushes the buffer, so the check below also sees late write errors.
    f.close();
    return f ? "" : "cannot write " + file.string();
}

} // namespace s30::assetgen
