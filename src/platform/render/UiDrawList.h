#pragma once
// One UI frame as plain data: quads and text runs in canvas reference pixels, drawn in the order
// given, over the 3D view. The canvas has its origin at the top left and y growing downward; the
// caller's CanvasTransform maps it to window pixels, so the UI kit alone decides layout.
#include "platform/assets/ImageData.h"

#include <glm/glm.hpp>
#include <string>
#include <variant>
#include <vector>

namespace s30 {

struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const UiRect&) const = default;
};

// A solid quad (no image) or an image tinted by colour. uv is in image space: (0, 0) the image's
// top left, (1, 1) its bottom right. Rotation turns the quad about its pivot (fractions of the
// rect); positive is counter-clockwise on screen.
struct UiQuad {
    UiRect rect;
    UiRect uv{0.0f, 0.0f, 1.0f, 1.0f};
    const ImageData* image = nullptr;
    glm::vec4 colour{1.0f};
    float rotationDegrees = 0.0f;
    glm::vec2 pivot{0.5f, 0.5f};
    bool operator==(const UiQuad&) const = default;
};

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A run of UTF-8 text, laid out in rect by the alignment (a rect of zero size aligns about its
// corner point). Lines break only at '\n'.
struct UiText {
    std::string text;
    float pixelSize = 24.0f;
    glm::vec4 colour{1.0f};
    UiRect rect;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool operator==(const UiText&) const = default;
};

using UiCommand = std::variant<UiQuad, UiText>;

struct UiDrawList {
    std::vector<UiCommand> commands;

    void Add(const UiQuad& quad) { commands.emplace_back(quad); }
    void Add(const UiText& text) { commands.emplace_back(text); }
    void Clear() { commands.clear(); }
    bool operator==(const UiDrawList&) const = default;
};

// window pixel = canvas point * scale + offset.
struct CanvasTransform {
    float scale = 1.0f;
    glm::vec2 offset{0.0f};
    bool operator==(const CanvasTransform&) const = default;

    // The 1280x720 reference canvas fitted to the window's height, its sides extended: the canvas
    // is referenceHeight tall and referenceHeight * aspect wide.
    static CanvasTransform FitHeight(glm::ivec2 drawableSize, float referenceHeight = 720.0f) {
        CanvasTransform transform;
        transform.scale =
            referenceHeight > 0.0f ? static_cast<float>(drawableSize.y) / referenceHeight : 1.0f;
        return transform;
    }
};

} // namespace s30
