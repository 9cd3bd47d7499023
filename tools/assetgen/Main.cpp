// s30_assetgen: makes every sprite, texture, sound and animation of the game from code, deterministically.
//   s30_assetgen OUTPUT_DIR [--contact-sheet FILE] [--doc FILE] [--jobs N]
// Writes <OUTPUT_DIR>/<resource path>.png and .wav for every entry of the asset catalogue and the
// soldier's animation clips (Animations/Soldier.json); with
// --contact-sheet also one PNG of all sprites, with --doc the list of resource paths (Markdown).
#include "ArtKit.h"
#include "ContactSheet.h"
#include "OutputFiles.h"
#include "SoldierAnimation.h"
#include "platform/assets/AssetCatalogue.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <thread>

using namespace s30;
using namespace s30::assetgen;

namespace {

// An empty path means that the output was not asked for, and jobs stays 0 until --jobs gives a
// number, which main reads as "choose by the hardware".
struct Options {
    std::filesystem::path output;
    std::filesystem::path contactSheet;
    std::filesystem::path doc;
    unsigned jobs = 0;
};

// Walks the arguments once and reports the first bad one on stderr; main turns a false result into
// exit code 2. Options may stand before or after OUTPUT_DIR, a repeated option keeps its last
// value, and a second bare argument is refused.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the current one and moves the loop's own i past it, so that it
        // is not parsed again. With --doc at index 2, the value is read from index 3 and the loop
        // goes on at 4. The value is taken as it is, even if it begins with a dash.
        auto value = [&](std::filesystem::path& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "s30_assetgen: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (a == "--contact-sheet") {
            if (!value(o.contactSheet)) {
                return false;
            }
        } else if (a == "--doc") {
            if (!value(o.doc)) {
                return false;
            }
        } else if (a == "--jobs") {
            std::filesystem::path n;
            if (!value(n)) {
                return false;
            }
            // strtoul gives 0 when the text does not start with a number, so "--jobs abc" ends up
            // as the automatic choice, just like "--jobs 0".
            o.jobs = unsigned(std::strtoul(n.c_str(), nullptr, 10));
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "s30_assetgen: unknown option %s\n", a.c_str());
            return false;
        } else if (o.output.empty()) {
            o.output = a;
        } else {
            std::fprintf(stderr, "s30_assetgen: unexpected argument %s\n", a.c_str());
            return false;
        }
    }
    if (o.output.empty()) {
        std::fprintf(stderr,
                     "usage: s30_assetgen OUTPUT_DIR [--contact-sheet FILE] [--doc FILE] [--jobs N]\n");
        return false;
    }
    return true;
}

// The makers and the catalogue must agree exactly, or a listed resource would be missing.
bool CheckTable(const MakerTable& t) {
    bool ok = true;
    // The first two loops find catalogue entries without a maker. The workers look makers up with
    // at(), which would throw inside a thread for such an entry. Every mismatch is printed before
    // the function returns, so one run shows them all.
    for (const SpriteEntry& e : AssetCatalogue::sprites) {
        if (!t.sprites.count(std::string(e.path))) {
            // The path is printed with an explicit length, so it need not end in a null character.
            std::fprintf(stderr, "s30_assetgen: no maker for sprite %.*s\n", int(e.path.size()),
                         e.path.data());
            ok = false;
        }
    }
    for (const SoundEntry& e : AssetCatalogue::sounds) {
        if (!t.sounds.count(std::string(e.path))) {
            std::fprintf(stderr, "s30_assetgen: no maker for sound %.*s\n", int(e.path.size()),
                         e.path.data());
            ok = false;
        }
    }
    // The reverse direction: the jobs walk the catalogue and not the table, so a maker under an
    // unlisted path would never run and its asset would be silently absent.
    for (const auto& [path, maker] : t.sprites) {
        if (!AssetCatalogue::FindSprite(path)) {
            std::fprintf(stderr, "s30_assetgen: sprite %s is not in the catalogue\n", path.c_str());
            ok = false;
        }
    }
    for (const auto& [path, maker] : t.sounds) {
        if (!AssetCatalogue::FindSound(path)) {
            std::fprintf(stderr, "s30_assetgen: sound %s is not in the catalogue\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

// Builds the Markdown text for --doc. soundSeconds must hold one length per catalogue sound, in
// catalogue order, so this can run only after the workers have filled it in.
std::string Doc(const std::vector<double>& soundSeconds) {
    std::ostringstream out;
    out << "# Assets\n\n"
           "Every sprite, texture and sound of the game is made by `tools/assetgen` at build time into\n"
           "`<build>/assets/` (not committed): a sprite or texture is `<root>/<path>.png` (RGBA), a sound\n"
           "`<root>/<path>.wav` (16-bit PCM, mono, 44100 Hz, peak below full scale). Load them through\n"
           "`s30::AssetRegistry` by resource path; a loaded sprite's name is the last part of its path.\n"
           "The list below is written by the generator from `src/platform/assets/AssetCatalogue.h`\n"
           "(`cmake --build <build> --target s30_asset_docs` rewrites it and `docs/contact-sheet.png`).\n\n"
           "## Sprites and textures\n\n";
    for (const SpriteEntry& e : AssetCatalogue::sprites) {
        out << "- `" << e.path << "` " << e.width << "x" << e.height << ": " << e.about << "\n";
    }
    out << "\n## Sounds\n\n";
    // Steps alongside the loop over the sounds to pair each entry with its measured length.
    size_t i = 0;
    for (const SoundEntry& e : AssetCatalogue::sounds) {
        char len[32];
        std::snprintf(len, sizeof len, "%.2f s", soundSeconds[i++]);
        out << "- `" << e.path << "` " << len << (e.loop ? ", loop" : "") << ": " << e.about << "\n";
    }
    out << "\n## Animations\n\n"
           "`"
        << SoldierClipsPath()
        << "`: the soldier's clips, a pose at each end of every animation the `enemies` line names (and\n"
           "the flinch for the head and the legs), the gait swings worked out from the legs' length and\n"
           "each gait's stride; read at start (SoldierClips.h describes the form).\n";
    return out.str();
}

} // namespace

// Registers the makers, checks them against the catalogue, renders everything in parallel, then
// writes the soldier's clips and finally the optional sheet and list. The exit code is 2 for a bad
// command line, 1 for a table mismatch or a failed write, and 0 otherwise.
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    // Filled here by one thread and only read afterwards, which is why the workers can share it
    // without a lock.
    MakerTable table;
    AddGameplayArt(table);
    AddInterfaceArt(table);
    AddHudArt(table);
    AddWeaponArt(table);
    AddPromotionArt(table);
    AddScreenArt(table);
    AddTextures(table);
    AddSoundEffects(table);
    AddMusic(table);
    if (!CheckTable(table)) {
        return 1;
    }

    constexpr size_t spriteCount = std::size(AssetCatalogue::sprites);
    constexpr size_t soundCount = std::size(AssetCatalogue::sounds);
    // Both vectors get their full size before any thread starts. Each job then writes just its own
    // element, so no lock is needed and the order is that of the catalogue, whichever thread did
    // the work.
    std::vector<SheetItem> sheet(spriteCount);
    std::vector<double> seconds(soundCount);
    std::vector<std::string> errors;
    std::mutex errorLock;
    std::atomic<size_t> next{0};

    // Each job seeds its own stream from its path, so the output does not depend on scheduling.
    auto work = [&] {
        // The atomic increment hands each job number to exactly one thread. Sprites come first,
        // then sounds: with 100 sprites and 20 sounds, job 105 is sound 5, and a thread that draws
        // 120 or more stops.
        for (size_t job = next++; job < spriteCount + soundCount; job = next++) {
            std::string err;
            if (job < spriteCount) {
                const SpriteEntry& e = AssetCatalogue::sprites[job];
                Rng rng(Rng::SeedFor(e.path));
                Canvas canvas(e.width, e.height);
                table.sprites.at(std::string(e.path))(canvas, rng);
                std::vector<uint8_t> rgba = canvas.Rgba8();
                err = OutputFiles::WritePng(options.output / (std::string(e.path) + ".png"), e.width,
                                            e.height, rgba);
                // The pixels are moved only after WritePng has read them.
                sheet[job] = {std::string(e.path), e.width, e.height, std::move(rgba)};
            } else {
                const SoundEntry& e = AssetCatalogue::sounds[job - spriteCount];
                Rng rng(Rng::SeedFor(e.path));
                std::vector<float> samples = table.sounds.at(std::string(e.path))(rng);
                // The clips are mono, so samples divided by the rate gives seconds; the cast to
                // double keeps the fraction.
                seconds[job - spriteCount] = double(samples.size()) / AssetCatalogue::sampleRate;
                err = OutputFiles::WriteWav(options.output / (std::string(e.path) + ".wav"), samples,
                                            AssetCatalogue::sampleRate);
            }
            if (!err.empty()) {
                // The error list is the one container that several threads append to. A failed
                // file does not stop the other jobs, and the order of the messages depends on
                // scheduling.
                std::lock_guard lock(errorLock);
                errors.push_back(err);
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, and the clamp turns that into
    // one thread. The limit of 8 applies to the automatic choice only, not to --jobs.
    unsigned threads =
        options.jobs > 0 ? options.jobs : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    // Counts from 1 because the main thread runs work() too: 4 threads means 3 in the pool.
    for (unsigned i = 1; i < threads; ++i) {
        pool.emplace_back(work);
    }
    work();
    // After the joins, sheet, seconds and errors can be read without a lock. Destroying a thread
    // that was not joined would end the program.
    for (std::thread& t : pool) {
        t.join();
    }
    if (std::string err = OutputFiles::WriteText(options.output / SoldierClipsPath(), SoldierClipsJson());
        !err.empty()) {
        errors.push_back(err);
    }
    for (const std::string& e : errors) {
        std::fprintf(stderr, "s30_assetgen: %s\n", e.c_str());
    }
    // Stops before the sheet and the list, so neither is written from a run in which an asset
    // failed.
    if (!errors.empty()) {
        return 1;
    }

    if (!options.contactSheet.empty()) {
        Canvas composed = ContactSheet::Compose(sheet, 2048);
        std::string err = OutputFiles::WritePng(options.contactSheet, composed.Width(), composed.Height(),
                                                composed.Rgba8());
        if (!err.empty()) {
            std::fprintf(stderr, "s30_assetgen: %s\n", err.c_str());
            return 1;
        }
    }
    if (!options.doc.empty()) {
        std::string err = OutputFiles::WriteText(options.doc, Doc(seconds));
        if (!err.empty()) {
            std::fprintf(stderr, "s30_assetgen: %s\n", err.c_str());
            return 1;
        }
    }
    return 0;
}
