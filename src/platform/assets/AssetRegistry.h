#pragma once
// Serves the game's generated resources by resource path: sprites and textures (PNG, decoded to
// RGBA) and sounds (16-bit WAV). A path names a file under the asset root, "<root>/<path>.png"
// or "<root>/<path>.wav"; paths that could leave the root are refused (see ResourcePath).
// Loaded resources are cached for the registry's lifetime, so returned pointers stay valid until
// the registry is destroyed; a failed load is remembered too and reported once on stderr.
// The content rule says what a load reads: everything decoded (for tools and tests that read the
// pixels and samples), or only sizes and lengths, with the file named so that a device can decode
// the content when it first needs it and keep its own copy (a GPU texture, a sound buffer); a run
// that draws and plays nothing then never decodes anything. Used from the main thread only.
#include "platform/assets/ImageData.h"
#include "platform/assets/SoundData.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace s30 {

class AssetRegistry {
public:
    enum class Content { Decoded, ShapesOnly };

    explicit AssetRegistry(std::filesystem::path root, Content content = Content::Decoded);

    // The asset folder of a run: $S30_ASSETS if set and not empty, else "assets" among the game's
    // files (beside the executable in a build tree, platform/os/GameFiles.h).
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root; }
    // The sprite at `path`, or nullptr when the path is refused, absent or not a readable PNG.
    const ImageData* Sprite(std::string_view path);
    // The sound at `path`, or nullptr when the path is refused, absent or not a readable WAV.
    const SoundData* Sound(std::string_view path);
    // Whether a sprite or a sound exists at `path` (refused paths do not exist; no message).
    bool Exists(std::string_view path) const;

private:
    bool Accept(std::string_view path, const char* what);
    void ReportOnce(const std::string& key, const std::string& message);

    std::filesystem::path root;
    Content content;
    std::map<std::string, std::unique_ptr<ImageData>, std::less<>> sprites; // null: failed
    std::map<std::string, std::unique_ptr<SoundData>, std::less<>> sounds;  // null: failed
    std::set<std::string> reported;
};

} // namespace s30
