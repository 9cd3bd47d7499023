/*
 * Draws a UI list as textured quads with as few draw calls as its order allows. Draw compares the
 * list with the last one and, if something changed, has Build turn each command into four vertices
 * in window pixels; Push then groups neighbouring quads of one texture into batches. Solid quads
 * and glyphs share the atlas texture, so they can share a batch. Vertices hold atlas coordinates,
 * so they are good only for the atlas generation they were built in.
 */
#include "platform/render/UiRenderer.h"

#include "platform/render/ShaderSources.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/constants.hpp>

namespace s30 {
namespace {

// The clamp keeps colours outside 0 to 1 from wrapping round in a byte, and adding 0.5 rounds to
// nearest: 0.5 becomes 128.
uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

// The program is built before the object, so a shader error is returned as null and no half-made
// renderer exists.
std::unique_ptr<UiRenderer> UiRenderer::Create(GlApi api, TextureCache& textures, FontCache& fonts,
                                               std::string& error) {
    auto program = ShaderProgram::Build(api, shaders::uiVertex, shaders::uiFragment, error);
    if (!program) {
        return nullptr;
    }
    return std::unique_ptr<UiRenderer>(new UiRenderer(std::move(program), textures, fonts));
}

UiRenderer::UiRenderer(std::unique_ptr<ShaderProgram> built, TextureCache& textures, FontCache& fonts)
    : program(std::move(built)), textures(textures), fonts(fonts), glyphs(atlas) {
    viewportUniform = program->Uniform("uViewport");
    glUseProgram(program->Id());
    // The texture unit is stored in the program, so setting it once, with the program in use, is
    // enough.
    glUniform1i(program->Uniform("uTexture"), 0);
    // A bound sampler object overrides the texture's own filter and wrap settings, so the UI gets
    // linear, clamped sampling without altering textures from the shared cache.
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array records this index buffer binding, so it must be bound while the array is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto offset = [](size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised: bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, colour)));
    glBindVertexArray(0);
}

// Needs the GL context to be current, as the deletes are GL calls.
UiRenderer::~UiRenderer() {
    glDeleteSamplers(1, &sampler);
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void UiRenderer::Draw(const UiDrawList& list, const CanvasTransform& canvas, glm::ivec2 size,
                      FrameStats& stats) {
    // The vertices of the list drawn last frame stand while the list, the canvas and the glyphs'
    // places are the same: most frames lay out no text and upload nothing.
    const bool unchanged =
        drawn.valid && atlas.Generation() == drawn.generation && canvas == drawn.canvas && list == drawn.list;
    if (!unchanged) {
        // A false result means the atlas changed partway, so coordinates pushed before that are
        // stale and the whole list is built again.
        if (!Build(list, canvas, true)) {
            // The atlas now holds only this frame's glyphs; if even they do not fit, the ones that
            // do not are left out rather than evicting again.
            Build(list, canvas, false);
        }
        drawn.list = list;
        drawn.canvas = canvas;
        // Read after the build, since building may itself have moved the generation on.
        drawn.generation = atlas.Generation();
        drawn.valid = true;
    }
    if (vertices.empty()) {
        return;
    }
    const uint32_t quads = static_cast<uint32_t>(vertices.size() / 4);
    // Must come before the vertex array is bound below, because growing the indices leaves no
    // vertex array bound.
    EnsureIndices(quads);
    glUseProgram(program->Id());
    glUniform2f(viewportUniform, static_cast<float>(size.x), static_cast<float>(size.y));
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // GL still holds the vertices of the last build, so an unchanged frame goes straight to
    // drawing.
    if (!unchanged) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STREAM_DRAW);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up properly: alpha 0.5 over an
    // opaque target stays 1.0, where the colour factors would give 0.5 * 0.5 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : batches) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // The last argument is an offset in bytes: a batch starting at quad 3 begins at index 18,
        // byte 72.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<size_t>(batch.firstQuad) * 6 * sizeof(uint32_t)));
        ++stats.uiDrawCalls;
    }
    stats.uiQuads += quads;
    glBindVertexArray(0);
    glBindSampler(0, 0);
    // Depth testing and face culling stay off, so whatever draws next must set the ones it needs.
    glDisable(GL_BLEND);
}

// Refills vertices and batches from the list. On false both are left partly filled and must not be
// drawn.
bool UiRenderer::Build(const UiDrawList& list, const CanvasTransform& canvas, bool mayEvict) {
    vertices.clear();
    batches.clear();
    const unsigned generation = atlas.Generation();
    for (const UiCommand& command : list.commands) {
        if (const auto* quad = std::get_if<UiQuad>(&command)) {
            AddQuad(*quad, canvas);
        } else {
            AddText(std::get<UiText>(command), canvas, mayEvict);
        }
        if (atlas.Generation() != generation) {
            return false;
        }
    }
    return true;
}

void UiRenderer::AddQuad(const UiQuad& quad, const CanvasTransform& canvas) {
    // Without an image, all four corners take the same point of the atlas, which gives one flat
    // colour. An image that gets no texture falls back to this too and is drawn as a solid quad in
    // its tint.
    GLuint texture = atlas.Texture();
    glm::vec2 uvMin = atlas.WhiteUv();
    glm::vec2 uvMax = uvMin;
    if (quad.image != nullptr) {
        if (const GLuint image = textures.Get(*quad.image); image != 0) {
            texture = image;
            uvMin = {quad.uv.x, quad.uv.y};
            uvMax = uvMin + glm::vec2{quad.uv.width, quad.uv.height};
        }
    }
    const glm::vec2 origin{quad.rect.x, quad.rect.y};
    const glm::vec2 extent{quad.rect.width, quad.rect.height};
    const glm::vec2 pivot = origin + extent * quad.pivot;
    glm::vec2 corners[4] = {origin, origin + glm::vec2{extent.x, 0}, origin + extent,
                            origin + glm::vec2{0, extent.y}};
    if (quad.rotationDegrees != 0.0f) {
        // y grows downward, so this turns counter-clockwise as seen.
        const float angle = glm::radians(quad.rotationDegrees);
        const float c = std::cos(angle), s = std::sin(angle);
        for (glm::vec2& corner : corners) {
            const glm::vec2 d = corner - pivot;
            // At 90 degrees c is 0 and s is 1, so a corner 10 to the right of the pivot, (10, 0),
            // goes to (0, -10), straight above it.
            corner = pivot + glm::vec2{d.x * c + d.y * s, -d.x * s + d.y * c};
        }
    }
    for (glm::vec2& corner : corners) {
        corner = corner * canvas.scale + canvas.offset;
    }
    const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    Push(texture, corners, uvs, quad.colour);
}

void UiRenderer::AddText(const UiText& text, const CanvasTransform& canvas, bool mayEvict) {
    if (text.text.empty() || text.colour.a <= 0.0f) {
        return;
    }
    // The font is opened at the size in window pixels, so glyphs are not stretched: size 24 at a
    // canvas scale of 1.5 asks for 36.
    const int pixelSize = FontCache::ClampSize(text.pixelSize * canvas.scale);
    TTF_Font* font = fonts.At(pixelSize);
    if (font == nullptr) {
        return;
    }
    const TextLines lines = LayOutLines(font, DecodeUtf8(text.text));
    const glm::vec2 rectMin = glm::vec2{text.rect.x, text.rect.y} * canvas.scale + canvas.offset;
    const glm::vec2 rectSize = glm::vec2{text.rect.width, text.rect.height} * canvas.scale;
    float top = rectMin.y;
    if (text.vertical == VerticalAlign::Middle) {
        // Text 28 tall in a rect 40 tall moves down by 6; in a rect of no height it moves up by
        // 14, which centres it on the corner.
        top += (rectSize.y - static_cast<float>(lines.height)) * 0.5f;
    } else if (text.vertical == VerticalAlign::Bottom) {
        top += rectSize.y - static_cast<float>(lines.height);
    }
    const float inverseAtlas = 1.0f / static_cast<float>(atlas.Size());
    for (size_t l = 0; l < lines.lines.size(); ++l) {
        float left = rectMin.x;
        // Negative when the line is wider than the rect: centred text then sticks out equally on
        // both sides, and right-aligned text sticks out to the left.
        const float slack = rectSize.x - static_cast<float>(lines.widths[l]);
        if (text.horizontal == HorizontalAlign::Centre) {
            left += slack * 0.5f;
        } else if (text.horizontal == HorizontalAlign::Right) {
            left += slack;
        }
        // Whole pixels keep the glyph bitmaps unfiltered, hence sharp.
        int penX = static_cast<int>(std::lround(left));
        // The top is rounded once and whole line skips are added, so the spacing between lines
        // stays even.
        const int lineTop = static_cast<int>(std::lround(top)) + static_cast<int>(l) * lines.lineSkip;
        char32_t prev = 0;
        for (char32_t c : lines.lines[l]) {
            const int advance = PenAdvance(font, prev, c);
            // With prev 0 the advance has no kerning, so the difference is the kerning alone. It
            // has to move the pen before the glyph is placed, and the plain advance after: with an
            // advance of 12 and kerning of -2 the pen goes -2, draws, then +12, the same 10 that
            // LayOutLines counted.
            const int kerning = advance - PenAdvance(font, 0, c);
            penX += kerning;
            const Glyph* glyph = glyphs.Get(font, pixelSize, c, mayEvict);
            // A glyph without a bitmap or without room in the atlas adds no quad, but the pen
            // still moves on, so the rest of the line keeps its place.
            if (glyph != nullptr && glyph->atlasRect.z > 0) {
                const glm::vec2 at{static_cast<float>(penX + glyph->offset.x),
                                   static_cast<float>(lineTop + glyph->offset.y)};
                const glm::vec2 sizePx{static_cast<float>(glyph->atlasRect.z),
                                       static_cast<float>(glyph->atlasRect.w)};
                const glm::vec2 uvMin = glm::vec2{glyph->atlasRect.x, glyph->atlasRect.y} * inverseAtlas;
                const glm::vec2 uvMax = uvMin + sizePx * inverseAtlas;
                const glm::vec2 corners[4] = {at, at + glm::vec2{sizePx.x, 0}, at + sizePx,
                                              at + glm::vec2{0, sizePx.y}};
                const glm::vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
                Push(atlas.Texture(), corners, uvs, text.colour);
            }
            penX += advance - kerning;
            prev = c;
        }
    }
}

// Fetches the glyphs of a text ahead of drawing, without leave to evict others. The size is not
// scaled by a canvas here, so it must already be in window pixels to match what AddText asks for.
void UiRenderer::PrepareText(std::string_view text, float pixelSize) {
    const int size = FontCache::ClampSize(pixelSize);
    if (TTF_Font* font = fonts.At(size)) {
        for (const char32_t c : DecodeUtf8(text)) {
            glyphs.Get(font, size, c, false);
        }
    }
}

// Corners run top left, top right, bottom right, bottom left, the order the index pattern in
// EnsureIndices relies on.
void UiRenderer::Push(GLuint texture, const glm::vec2 corners[4], const glm::vec2 uvs[4],
                      const glm::vec4& colour) {
    const uint32_t quad = static_cast<uint32_t>(vertices.size() / 4);
    // Only neighbours are merged, which keeps the drawing order: textures A, A, B, A make three
    // batches.
    if (batches.empty() || batches.back().texture != texture) {
        batches.push_back({texture, quad, 0});
    }
    ++batches.back().quadCount;
    for (int i = 0; i < 4; ++i) {
        vertices.push_back(
            {corners[i], uvs[i], {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)}});
    }
}

void UiRenderer::EnsureIndices(uint32_t quads) {
    if (quads <= indexedQuads) {
        return;
    }
    // At least doubling keeps rebuilds rare as a UI grows: with 10 quads covered, a need for 11
    // makes indices for 20, and a need for 50 makes exactly 50.
    indexedQuads = std::max(quads, indexedQuads * 2);
    std::vector<uint32_t> indices;
    indices.reserve(static_cast<size_t>(indexedQuads) * 6);
    for (uint32_t q = 0; q < indexedQuads; ++q) {
        const uint32_t base = q * 4;
        // Two triangles per quad, sharing the diagonal from corner 0 to corner 2. The pattern does
        // not depend on what is drawn, so the buffer is rewritten only to grow.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    glBindVertexArray(vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

} // namespace s30
