#pragma once
// A screenshot read back from its PNG, with the pixel queries the renderer tests make.
#include <algorithm>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace s30 {

struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0; // inclusive
};

class ScreenshotImage {
public:
    static std::optional<ScreenshotImage> Load(const std::string& path);

    int Width() const { return width; }
    int Height() const { return height; }
    glm::ivec3 At(int x, int y) const;
    // Pixels of the box (clamped to the image) for which keep holds.
    template <typename Predicate> int Count(PixelBox box, Predicate keep) const {
        int count = 0;
        for (int y = std::max(box.top, 0); y <= std::min(box.bottom, height - 1); ++y) {
            for (int x = std::max(box.left, 0); x <= std::min(box.right, width - 1); ++x) {
                count += keep(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
    // The smallest box holding every pixel (of the image, or of the area given) for which keep
    // holds, if any does.
    template <typename Predicate> std::optional<PixelBox> Bounds(Predicate keep) const {
        return Bounds(PixelBox{0, 0, width - 1, height - 1}, keep);
    }
    template <typename Predicate> std::optional<PixelBox> Bounds(PixelBox area, Predicate keep) const {
        std::optional<PixelBox> box;
        for (int y = std::max(area.top, 0); y <= std::min(area.bottom, height - 1); ++y) {
            for (int x = std::max(area.left, 0); x <= std::min(area.right, width - 1); ++x) {
                if (keep(At(x, y))) {
                    if (!box) {
                        box = PixelBox{x, y, x, y};
                    }
                    box->left = std::min(box->left, x), box->right = std::max(box->right, x);
                    box->top = std::min(box->top, y), box->bottom = std::max(box->bottom, y);
                }
            }
        }
        return box;
    }

private:
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

} // namespace s30
