/*
 * Exercises loading by extensionless path from a small asset tree that is built afresh for each
 * fixture test. The tests follow one request through its outcomes: a first load, a repeated
 * request answered with the same object, a failure reported as null with a message on stderr, and
 * a refusal of paths that would leave the root. Registries that decode content are compared with
 * ones that read shapes only, which must agree on every size and length. The last test needs no
 * tree, as it checks only how the default root is chosen from the environment.
 */
#include "platform/assets/AssetRegistry.h"
#include "platform/assets/ImageFile.h"
#include "platform/assets/OggReader.h"
#include "platform/assets/WavReader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using s30::AssetRegistry;

namespace {

namespace fs = std::filesystem;

// A private asset root holding one sprite, one sound, a corrupt sprite and a file just outside it.
class RegistryFixture : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep the folders apart when tests run in parallel,
        // whether in one process after another or in several at once.
        dir = fs::temp_directory_path() / ("s30-assets-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "root/Graphics");
        fs::create_directories(dir / "root/Sounds");
        fs::copy_file(fs::path(S30_ASSET_ROOT) / "Graphics/GamePlay/Tick.png",
                      dir / "root/Graphics/Tick.png");
        fs::copy_file(fs::path(S30_ASSET_ROOT) / "Sounds/UI/Click.wav", dir / "root/Sounds/Click.wav");
        // Stored under a name that has no WAV beside it, so that a request for it can be met only
        // from the Ogg file.
        fs::copy_file(fs::path(S30_ASSET_TEST_DATA) / "Click.ogg", dir / "root/Sounds/Compressed.ogg");
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before a test opens the file.
        std::ofstream(dir / "root/Graphics/Broken.png") << "not a png";
        std::ofstream(dir / "root/Sounds/Broken.wav") << "not a wav";
        // A valid image, so that a path which did escape the root would find something to load and
        // the test would notice; with no file there, null would prove nothing.
        fs::copy_file(fs::path(S30_ASSET_ROOT) / "Graphics/GamePlay/Tick.png", dir / "Outside.png");
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(RegistryFixture, LoadsAndCachesSpritesAndSounds) {
    AssetRegistry registry(dir / "root");
    const s30::ImageData* tick = registry.Sprite("Graphics/Tick");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->name, "Tick");
    EXPECT_EQ(tick->path, "Graphics/Tick");
    // Four bytes per pixel. The cast comes first so that the whole product is computed as size_t.
    EXPECT_EQ(tick->rgba.size(), size_t(tick->width) * tick->height * 4);
    // The same pointer, not merely equal content, shows that the second request was answered from
    // the cache.
    EXPECT_EQ(registry.Sprite("Graphics/Tick"), tick);
    const s30::SoundData* click = registry.Sound("Sounds/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name, "Click");
    EXPECT_EQ(click->sampleRate, 44100);
    EXPECT_EQ(registry.Sound("Sounds/Click"), click);
    EXPECT_TRUE(registry.Exists("Graphics/Tick"));
    EXPECT_TRUE(registry.Exists("Sounds/Click"));
    // A sprite is not a sound, and the extension is the registry's business.
    EXPECT_EQ(registry.Sound("Graphics/Tick"), nullptr);
    EXPECT_FALSE(registry.Exists("Graphics/Tick.png"));
}

// Sizes and lengths are the same under both content rules; read for shapes only, a sprite and a
// sound hold no pixels or samples but name the files that give exactly the decoded ones.
TEST_F(RegistryFixture, ShapesOnlyHoldsNoContentButNamesFilesThatGiveIt) {
    AssetRegistry decoded(dir / "root");
    AssetRegistry shapes(dir / "root", AssetRegistry::Content::ShapesOnly);
    const s30::ImageData& tick = *decoded.Sprite("Graphics/Tick");
    const s30::SoundData& click = *decoded.Sound("Sounds/Click");
    const s30::ImageData* image = shapes.Sprite("Graphics/Tick");
    const s30::SoundData* sound = shapes.Sound("Sounds/Click");
    ASSERT_NE(image, nullptr);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(shapes.Sprite("Graphics/Tick"), image);
    EXPECT_EQ(shapes.Sound("Sounds/Click"), sound);

    // Content and file name exclude each other: a decoded entry has samples or pixels and an empty
    // file, a shapes-only entry the reverse.
    EXPECT_TRUE(tick.file.empty());
    EXPECT_TRUE(click.file.empty());
    EXPECT_FALSE(tick.rgba.empty());
    EXPECT_FALSE(click.samples.empty());
    EXPECT_EQ(image->name, tick.name);
    EXPECT_EQ(image->path, tick.path);
    EXPECT_EQ(image->width, tick.width);
    EXPECT_EQ(image->height, tick.height);
    EXPECT_TRUE(image->rgba.empty());
    EXPECT_EQ(s30::DecodeImageFile(image->file).rgba, tick.rgba);
    EXPECT_EQ(sound->sampleRate, click.sampleRate);
    EXPECT_EQ(sound->channels, click.channels);
    // The shapes-only sound has no samples to count, so its frame count has to come from what was
    // read of the file's description.
    EXPECT_EQ(sound->Frames(), click.Frames());
    EXPECT_DOUBLE_EQ(sound->Length(), click.Length());
    EXPECT_TRUE(sound->samples.empty());
    s30::SoundData read;
    // The readers return the problem as text, so an empty string means success.
    ASSERT_EQ(s30::WavReader::Read(sound->file, read), "");
    EXPECT_EQ(read.samples, click.samples);
}

TEST_F(RegistryFixture, ASoundShippedCompressedLoadsAndAWavBesideItWins) {
    AssetRegistry registry(dir / "root");
    const s30::SoundData* compressed = registry.Sound("Sounds/Compressed");
    ASSERT_NE(compressed, nullptr);
    EXPECT_EQ(compressed->name, "Compressed");
    EXPECT_FALSE(compressed->samples.empty());
    EXPECT_TRUE(registry.Exists("Sounds/Compressed"));
    // Read for its shape only, it names the file its samples come from, which gives them.
    AssetRegistry shapes(dir / "root", AssetRegistry::Content::ShapesOnly);
    const s30::SoundData* shape = shapes.Sound("Sounds/Compressed");
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->samples.empty());
    EXPECT_EQ(shape->Frames(), compressed->Frames());
    s30::SoundData later;
    // Read through SoundFile and not WavReader, because the file named here is the Ogg one.
    ASSERT_EQ(s30::SoundFile::Read(shape->file, later), "");
    EXPECT_EQ(later.samples, compressed->samples);
    // Beside a WAV an Ogg file is never read: this one would fail.
    std::ofstream(dir / "root/Sounds/Click.ogg") << "not an ogg";
    // Click has not been asked for before in this registry, so this is a real load made with the
    // bad Ogg file already in place, not a cached answer.
    EXPECT_NE(registry.Sound("Sounds/Click"), nullptr);
}

TEST_F(RegistryFixture, AbsentAndCorruptFilesGiveNullAndOneMessageEach) {
    // A new registry for each content rule, so that failures remembered in the first pass cannot
    // silence messages in the second.
    for (const auto content : {AssetRegistry::Content::Decoded, AssetRegistry::Content::ShapesOnly}) {
        AssetRegistry registry(dir / "root", content);
        testing::internal::CaptureStderr();
        EXPECT_EQ(registry.Sprite("Graphics/Missing"), nullptr);
        EXPECT_EQ(registry.Sprite("Graphics/Missing"), nullptr);
        EXPECT_EQ(registry.Sprite("Graphics/Broken"), nullptr);
        EXPECT_EQ(registry.Sound("Sounds/Broken"), nullptr);
        EXPECT_EQ(registry.Sound("Sounds/Missing"), nullptr);
        std::string err = testing::internal::GetCapturedStderr();
        // Five requests but four lines: Graphics/Missing is asked for twice and reported once, and
        // the other three give one line each. A failure is therefore remembered just as a success
        // is.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 4) << err;
        EXPECT_NE(err.find("Graphics/Missing"), std::string::npos);
        EXPECT_NE(err.find("Broken.wav"), std::string::npos);
        EXPECT_FALSE(registry.Exists("Graphics/Missing"));
    }
}

TEST_F(RegistryFixture, HostilePathsAreRefusedWithAMessageAndNeverLeaveTheRoot) {
    AssetRegistry registry(dir / "root");
    // The array keeps the bytes after the NUL, and sizeof less one drops only the terminator.
    // Built from the bare pointer, the string would end at the NUL and become the valid path
    // Graphics/Tick.
    constexpr char withNul[] = "Graphics/Tick\0/../../Outside";
    const std::string hostile[] = {"../Outside",
                                   (dir / "Outside").string(),
                                   "Graphics/../../Outside",
                                   "Graphics\\..\\..\\Outside",
                                   std::string(withNul, sizeof withNul - 1),
                                   "Graphics/Tick\n"};
    for (const std::string& path : hostile) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(registry.Sprite(path), nullptr);
        EXPECT_EQ(registry.Sound(path), nullptr);
        EXPECT_FALSE(registry.Exists(path));
        std::string err = testing::internal::GetCapturedStderr();
        // One line from Sprite and one from Sound, while Exists refuses silently. For the path
        // that ends in a newline the count also shows that the message escapes it, since a raw
        // newline would add lines.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
        EXPECT_NE(err.find("refused"), std::string::npos) << err;
    }
}

TEST(AssetRegistryRoot, EnvironmentOverridesTheFolderBesideTheExecutable) {
    const char* old = std::getenv("S30_ASSETS");
    // Copied before the first setenv, which may invalidate the pointer that getenv returned. The
    // pointer itself is later used only to tell a variable that was unset from one that was empty.
    std::string saved = old ? old : "";
    ::setenv("S30_ASSETS", "/some/where", 1);
    EXPECT_EQ(AssetRegistry::DefaultRoot(), fs::path("/some/where"));
    ::setenv("S30_ASSETS", "", 1);
    // An empty variable counts as unset, so the root falls back to the assets folder next to the
    // running program, which Linux names through /proc/self/exe.
    fs::path beside = AssetRegistry::DefaultRoot();
    EXPECT_EQ(beside.filename(), "assets");
    EXPECT_EQ(beside.parent_path(), fs::canonical("/proc/self/exe").parent_path());
    if (old) {
        ::setenv("S30_ASSETS", saved.c_str(), 1);
    } else {
        ::unsetenv("S30_ASSETS");
    }
}

} // namespace
