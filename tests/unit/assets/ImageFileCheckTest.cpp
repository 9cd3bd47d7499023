// The start-up check of the generated images, on a copy of the build's assets damaged one way per
// case: each fault is named with the file, and a whole copy passes.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/assets/ImageFileCheck.h"

namespace s30 {

namespace {

namespace fs = std::filesystem;

// One way to spoil the image and the text the check must then report. The name also becomes part
// of the test's name, so it must stay unique after the replacement of characters at the end of the
// suite.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& file)> damage; // applied to Textures/Wood.png
    const char* expected;                             // in the message after the file's name
};

// Every test gets its own full copy of the assets, so the damage never reaches the build's files.
class ImageFileCheck : public testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("s30-image-check-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(S30_ASSET_ROOT, root, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

// Runs without a parameter, so GetParam must not be called here.
TEST_F(ImageFileCheck, AWholeInstallPasses) {
    EXPECT_EQ(FirstBadImage(root), "");
}

TEST_P(ImageFileCheck, ADamagedImageIsNamedWithWhatIsWrong) {
    const fs::path file = root / "Textures" / "Wood.png";
    GetParam().damage(file);
    // Only one file is damaged, so it is the first bad one in whatever order the images are
    // checked. The whole message is compared, path included.
    EXPECT_EQ(FirstBadImage(root), file.string() + ": " + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFileCheck,
    testing::Values(
        DamageCase{"missing", [](const fs::path& f) { fs::remove(f); }, "missing"},
        DamageCase{"a folder",
                   [](const fs::path& f) {
                       // The file has to go first, as a folder cannot be created under a name that
                       // a file holds.
                       fs::remove(f);
                       fs::create_directory(f);
                   },
                   "not a file"},
        DamageCase{"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); },
                   "cut short (the PNG's end is missing)"},
        DamageCase{"text",
                   [](const fs::path& f) {
                       std::ofstream(f) << "this is not an image, it is a note of sixty bytes";
                   },
                   "not a PNG image"},
        DamageCase{"tiny", [](const fs::path& f) { std::ofstream(f) << "png"; }, "not a PNG image (3 bytes)"},
        DamageCase{"another size",
                   [](const fs::path& f) {
                       // Two parent_path calls climb from Textures/Wood.png to the root. The
                       // replacement is a valid PNG, so its size is the only fault.
                       fs::copy_file(f.parent_path().parent_path() / "Graphics/UI/White.png", f,
                                     fs::copy_options::overwrite_existing);
                   },
                   "8x8 pixels, expected 256x256"}),
    [](const testing::TestParamInfo<DamageCase>& test) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "cut short"
        // becomes cut_short.
        std::string name = test.param.name;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

} // namespace

} // namespace s30
