/*
 * Turns a resource path into a file under the root, loads it once and keeps the result in a map,
 * one map for sprites and one for sounds. A request is first checked by Accept, then looked up in
 * the map, and only then read from disk. Failures go into the same maps as null entries.
 */
#include "platform/assets/AssetRegistry.h"

#include "platform/assets/ImageFile.h"
#include "platform/assets/OggReader.h"
#include "platform/assets/ResourcePath.h"
#include "platform/assets/WavReader.h"
#include "platform/os/GameFiles.h"

#include <cstdio>
#include <cstdlib>
#include <stb_image.h>
#include <system_error>

namespace s30 {

AssetRegistry::AssetRegistry(std::filesystem::path r, Content c) : root(std::move(r)), content(c) {}

std::filesystem::path AssetRegistry::DefaultRoot() {
    // An empty variable counts as unset; an empty root would make the files relative to the
    // working directory.
    if (const char* env = std::getenv("S30_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    return GameFilesRoot() / "assets";
}

void AssetRegistry::ReportOnce(const std::string& key, const std::string& message) {
    // The insert succeeds only for a new key. Callers prefix it with "sprite:" or "sound:", so one
    // path can be reported once as each.
    if (reported.insert(key).second) {
        std::fprintf(stderr, "assets: %s\n", message.c_str());
    }
}

bool AssetRegistry::Accept(std::string_view path, const char* what) {
    std::string problem = ResourcePath::Problem(path);
    if (problem.empty()) {
        return true;
    }
    // Refusals are reported every time: each one is a caller passing outside input through.
    std::fprintf(stderr, "assets: refused %s path \"%s\": %s\n", what, ResourcePath::Printable(path).c_str(),
                 problem.c_str());
    return false;
}

const ImageData* AssetRegistry::Sprite(std::string_view path) {
    if (!Accept(path, "sprite")) {
        return nullptr;
    }
    // A null entry is a hit too, so a failed load is not tried again even if the file appears
    // later.
    if (auto it = sprites.find(path); it != sprites.end()) {
        return it->second.get();
    }
    std::string key(path);
    std::filesystem::path file = root / (key + ".png");
    std::unique_ptr<ImageData> image;
    int w = 0, h = 0, channels = 0;
    std::string problem;
    if (content == Content::ShapesOnly) {
        // Reads the size without decoding pixels, so damage further into the file goes unnoticed
        // here.
        if (stbi_info(file.c_str(), &w, &h, &channels)) {
            image = std::make_unique<ImageData>();
            image->file = file;
        } else {
            problem = stbi_failure_reason();
        }
    } else if (DecodedImage decoded = DecodeImageFile(file); !decoded.rgba.empty()) {
        image = std::make_unique<ImageData>();
        w = decoded.width;
        h = decoded.height;
        image->rgba = std::move(decoded.rgba);
    } else {
        problem = decoded.error;
    }
    if (image) {
        image->name = ResourcePath::Name(path);
        image->path = key;
        image->width = w;
        image->height = h;
    } else {
        std::error_code ec;
        // The existence test only chooses the message; the error_code form keeps it from throwing.
        ReportOnce("sprite:" + key, std::filesystem::exists(file, ec)
                                        ? "cannot decode sprite " + file.string() + ": " + problem
                                        : "no sprite \"" + key + "\" (" + file.string() + ")");
    }
    // The key is moved, so this must stay the last use of it. The map owns the image through a
    // pointer, so later insertions do not move it.
    return sprites.emplace(std::move(key), std::move(image)).first->second.get();
}

const SoundData* AssetRegistry::Sound(std::string_view path) {
    if (!Accept(path, "sound")) {
        return nullptr;
    }
    if (auto it = sounds.find(path); it != sounds.end()) {
        return it->second.get();
    }
    std::string key(path);
    // A sound is a WAV, or an Ogg Vorbis file where the build ships its sounds compressed.
    std::filesystem::path file = root / (key + ".wav");
    std::error_code ec;
    // The WAV wins when both exist. With neither, the name stays ".wav", and that is the file the
    // message gives.
    if (!std::filesystem::exists(file, ec) && std::filesystem::exists(root / (key + ".ogg"), ec)) {
        file = root / (key + ".ogg");
    }
    std::unique_ptr<SoundData> sound;
    if (!std::filesystem::exists(file, ec)) {
        ReportOnce("sound:" + key, "no sound \"" + key + "\" (" + file.string() + ")");
    } else {
        auto loaded = std::make_unique<SoundData>();
        std::string problem = SoundFile::Read(file, *loaded,
                                              content == Content::ShapesOnly ? WavReader::Samples::LengthOnly
                                                                             : WavReader::Samples::Read);
        if (problem.empty()) {
            loaded->name = ResourcePath::Name(path);
            loaded->path = key;
            if (content == Content::ShapesOnly) {
                loaded->file = file;
            }
            // Handed over only on success, so a partly filled sound is dropped and null is cached.
            sound = std::move(loaded);
        } else {
            ReportOnce("sound:" + key, "cannot read sound " + problem);
        }
    }
    return sounds.emplace(std::move(key), std::move(sound)).first->second.get();
}

// Asks the disk each time and ignores the maps, so true does not mean that the file can be
// decoded.
bool AssetRegistry::Exists(std::string_view path) const {
    if (!ResourcePath::Problem(path).empty()) {
        return false;
    }
    std::error_code ec;
    std::string key(path);
    return std::filesystem::is_regular_file(root / (key + ".png"), ec) ||
           std::filesystem::is_regular_file(root / (key + ".wav"), ec) ||
           std::filesystem::is_regular_file(root / (key + ".ogg"), ec);
}

} // namespace s30
