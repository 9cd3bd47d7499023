// The UI of the active canvases as a UiDrawList: quads for images, text runs for labels.
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace s30 {

namespace {

// The three centre anchors take the default branch; Vertical does the same for the middle row.
HorizontalAlign Horizontal(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
        return HorizontalAlign::Left;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return HorizontalAlign::Right;
    default:
        return HorizontalAlign::Centre;
    }
}

VerticalAlign Vertical(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
        return VerticalAlign::Top;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return VerticalAlign::Bottom;
    default:
        return VerticalAlign::Middle;
    }
}

// Runs of several colours are placed piece by piece: the renderer aligns one run at a time.
void AddColouredRuns(const std::vector<TextRun>& runs, float size, const UiRect& rect, TextAnchor alignment,
                     const TextMeasurer& measurer, UiDrawList& out) {
    struct Piece {
        std::string text;
        glm::vec4 colour;
        float width;
    };
    // Begins with one open line, and each run continues the last one. A red "a\nb" followed by a
    // blue "c" gives the lines {a} and {b, c}, the second in two colours.
    std::vector<std::vector<Piece>> lines(1);
    for (const TextRun& run : runs) {
        std::size_t start = 0;
        // The bound includes the end of the text: after a final '\n' the loop runs once more,
        // finds no newline or characters, and leaves.
        while (start <= run.text.size()) {
            const std::size_t nl = run.text.find('\n', start);
            const std::size_t end = nl == std::string::npos ? run.text.size() : nl;
            if (end > start) {
                std::string piece = run.text.substr(start, end - start);
                const float w = measurer.Measure(piece, size).x;
                lines.back().push_back({std::move(piece), run.colour, w});
            }
            if (nl == std::string::npos) {
                break;
            }
            // Opened for every '\n', even with nothing after it, so blank lines count towards the
            // block height.
            lines.emplace_back();
            start = nl + 1;
        }
    }
    // One height serves every line, so a blank line takes as much room as a full one.
    const float lineHeight = measurer.Measure("X", size).y;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    float y = rect.y;
    if (Vertical(alignment) == VerticalAlign::Middle) {
        // In a rect 100 high, two lines of 20 start 30 below the top. A block taller than the rect
        // gives a negative offset and spills over equally above and below.
        y += (rect.height - blockHeight) * 0.5f;
    } else if (Vertical(alignment) == VerticalAlign::Bottom) {
        y += rect.height - blockHeight;
    }
    for (const auto& line : lines) {
        float width = 0.0f;
        for (const Piece& p : line) {
            width += p.width;
        }
        float x = rect.x;
        // The whole line is aligned, not its pieces: in a rect 200 wide, pieces of 30 and 50 start
        // at 60 and 90.
        if (Horizontal(alignment) == HorizontalAlign::Centre) {
            x += (rect.width - width) * 0.5f;
        } else if (Horizontal(alignment) == HorizontalAlign::Right) {
            x += rect.width - width;
        }
        for (const Piece& p : line) {
            // The alignment is already worked out, so each piece goes out left and top aligned
            // from a rect that has a position but no size.
            out.Add(UiText{
                p.text, size, p.colour, {x, y, 0.0f, 0.0f}, HorizontalAlign::Left, VerticalAlign::Top});
            x += p.width;
        }
        y += lineHeight;
    }
}

// `colour` tints text outside tags; `fade` multiplies the opacity of every run.
void AddText(const Text& t, const RectLayout& layout, const glm::vec4& colour, float fade,
             const TextMeasurer& measurer, UiDrawList& out) {
    // The absolute value keeps the size positive on a flipped object, whose text is therefore not
    // mirrored. A font size of 24 at scale -0.5 draws at 12.
    const float size = t.fontSize * std::abs(layout.scale.y);
    if (t.text.empty() || !(size > 0.0f)) {
        return;
    }
    std::vector<TextRun> runs =
        t.richText ? ParseRichText(t.text, colour) : std::vector<TextRun>{{t.text, colour}};
    // Done after parsing, so that colours set by tags fade as well as the base colour.
    for (TextRun& run : runs) {
        run.colour.a *= fade;
    }
    // A single run keeps the full rect and leaves the alignment to the renderer, with no
    // measuring. No runs at all also falls through to AddColouredRuns, which then adds nothing.
    if (runs.size() == 1) {
        out.Add(UiText{std::move(runs.front().text), size, runs.front().colour, layout.rect,
                       Horizontal(t.alignment), Vertical(t.alignment)});
        return;
    }
    AddColouredRuns(runs, size, layout.rect, t.alignment, measurer, out);
}

// Flips the picture by reading the texture backwards, leaving the screen rect alone. At negative x
// scale, x 0.25 with width 0.5 becomes x 0.75 with width -0.5, the same span from right to left.
UiRect Mirrored(UiRect uv, const glm::vec2& scale) {
    if (scale.x < 0.0f) {
        uv.x += uv.width;
        uv.width = -uv.width;
    }
    if (scale.y < 0.0f) {
        uv.y += uv.height;
        uv.height = -uv.height;
    }
    return uv;
}

} // namespace

// BuildUiDrawList and UiDrawCache::Rebuild both draw through this, which keeps their results the
// same. Any further field read here must also be written by UiDrawCache::Record, or a change to it
// will not remake the cached list. An object without a RectTransform draws nothing.
void AddUiVisit(const UiVisit& visit, const TextMeasurer& measurer, UiDrawList& out) {
    const GameObject& o = *visit.object;
    const auto* rect = o.GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    const RectLayout layout = rect->Layout();
    const auto* button = o.GetComponent<Button>();
    // The button tints every graphic on its own object; white leaves the colours as they are
    // without one.
    const glm::vec4 tint = button ? button->Tint() : glm::vec4(1.0f);
    for (const auto& component : o.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic) {
            continue;
        }
        const glm::vec4 base = graphic->colour * tint;
        const float fade = graphic->alpha() * visit.groupAlpha;
        // Fully faded graphics add no commands; the negated test also drops a NaN opacity.
        if (!(fade > 0.0f)) {
            continue;
        }
        glm::vec4 colour = base;
        colour.a *= fade;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            UiQuad quad;
            quad.rect = layout.rect;
            quad.uv = Mirrored(quad.uv, layout.scale);
            quad.image = image->sprite;
            quad.colour = colour;
            quad.rotationDegrees = image->rotationDegrees;
            quad.pivot = rect->pivot;
            out.Add(quad);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(graphic)) {
            // Angle and pivot stay at the quad's defaults; only Image sets them.
            UiQuad quad;
            quad.rect = layout.rect;
            quad.uv = Mirrored(raw->uvRect, layout.scale);
            quad.image = raw->texture;
            quad.colour = colour;
            out.Add(quad);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            // Passes the unfaded `base`, because AddText applies the fade itself. With `colour`, a
            // fade of 0.5 would count twice and give 0.25.
            AddText(*text, layout, base, fade, measurer, out);
        }
    }
}

// Appends to `out` without clearing it, so a caller that reuses a list clears it first.
void BuildUiDrawList(const Engine& engine, UiDrawList& out, const TextMeasurer& measurer) {
    for (const UiVisit& visit : UiDrawOrder(engine)) {
        AddUiVisit(visit, measurer, out);
    }
}

// The approximate widths matter only for text of several runs, as nothing else here is measured.
void BuildUiDrawList(const Engine& engine, UiDrawList& out) {
    const ApproximateTextMeasurer measurer;
    BuildUiDrawList(engine, out, measurer);
}

} // namespace s30
