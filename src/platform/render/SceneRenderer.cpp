/*
 * Draws the 3D part of a frame with forward shading. Draw picks the frame's point lights, then
 * Queue sieves each item's clusters by view, fog and size and files them as opaque or blended,
 * each with its light mask and the smallest lit program that holds those lights. Opaque pieces go
 * first, then the sky, blended pieces, world effects, the view model and its effects. The bound*
 * members mirror GL state so that DrawQueued can skip repeated calls; code that changes that state
 * must update them. Shaders are built at the first frame that needs them, if not before.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/render/ShaderSources.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <limits>
#include <string>

namespace s30 {
namespace {

// Metres of depth an opaque sorting band covers.
constexpr float kBandDepth = 10.0f;
// Pieces whose bounds would span less than about a pixel across are not drawn.
constexpr float kSmallestRadiusPixels = 0.5f;
// The point-light counts the lit program is built for; a piece takes the first that holds its lights.
constexpr int kLightSlots[] = {0, 1, 2, 4, static_cast<int>(SceneView::maxPointLights)};

// Treats colours as gamma 2.2, so 0.5 becomes about 0.22. Negatives are raised to zero because pow
// is undefined for them.
glm::vec3 ToLinear(const glm::vec3& c) {
    return glm::pow(glm::max(c, glm::vec3(0.0f)), glm::vec3(2.2f));
}

// How much the model matrix stretches lengths at most.
float LargestScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

// A piece's bounds after the model transform: a sphere for the view tests and a box, usually the
// tighter of the two, for choosing its lights.
struct WorldBounds {
    glm::vec4 sphere; // centre, radius
    glm::vec3 halfSize;
};

// Absolute matrix columns give the half size of the axis-aligned box around the turned one: a
// quarter turn about y takes (4, 1, 2) to (2, 1, 4).
WorldBounds Transformed(const glm::mat4& model, float scale, const MeshCluster& local) {
    const glm::vec3 centre = glm::vec3(model * glm::vec4(local.centre, 1.0f));
    const glm::mat3 stretch(glm::abs(glm::vec3(model[0])), glm::abs(glm::vec3(model[1])),
                            glm::abs(glm::vec3(model[2])));
    return {glm::vec4(centre, local.radius * scale), stretch * ((local.high - local.low) * 0.5f)};
}

// The six planes of the view volume, normals inward, from a GL-style (-w..w) projection.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // glm stores columns, so the transpose makes t[i] row i of the matrix. A point is in view
    // while -w <= x, y, z <= w, and each of those bounds is the last row plus or minus another.
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                       t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& plane : planes) {
        // With unit normals the plane equation yields a true distance, which Outside can compare
        // with a radius.
        plane /= glm::length(glm::vec3(plane));
    }
    return planes;
}

// True when the sphere lies wholly behind one plane. A sphere near a corner of the view may pass
// although it is out of sight, which costs a draw but loses nothing visible.
bool Outside(const std::array<glm::vec4, 6>& planes, const glm::vec4& sphere) {
    for (const glm::vec4& plane : planes) {
        if (glm::dot(glm::vec3(plane), glm::vec3(sphere)) + plane.w < -sphere.w) {
            return true;
        }
    }
    return false;
}

// The view model's projection when there is one, else the world's: where the weapon in hand is seen.
glm::mat4 HandProjection(const SceneView& view, const glm::mat4& world, const glm::mat4& viewMatrix,
                         float aspect) {
    const ViewModelView& model = view.viewModel;
    if (model.items.empty()) {
        return world;
    }
    // The clamps keep the projection finite: the angle stays off 0 and 180 degrees, and the far
    // plane stays beyond the near one.
    const float fov = glm::radians(std::clamp(model.verticalFovDegrees, 1.0f, 179.0f));
    const float nearPlane = std::max(model.nearPlane, 1e-4f);
    const float farPlane = std::max(model.farPlane, nearPlane * 1.001f);
    return glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane) * viewMatrix;
}

// Appends because string and string_view have no common operator+ before C++26.
std::string Joined(std::string_view a, std::string_view b) {
    std::string text(a);
    text += b;
    return text;
}

} // namespace

// Compiles no shader; that is left to BuildPart, and failure shows up in FinishBuilding.
std::unique_ptr<SceneRenderer> SceneRenderer::Create(GlApi api, MeshCache& meshes, TextureCache& textures) {
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(api, meshes, textures));
}

SceneRenderer::SceneRenderer(GlApi glApi, MeshCache& meshes, TextureCache& textures)
    : api(glApi), lit(kLitPrograms), meshes(meshes), textures(textures) {
    // One program per entry of kLightSlots; the two counts must change together.
    static_assert(std::size(kLightSlots) == kLitPrograms);
    for (int i = 0; i < kLitPrograms; ++i) {
        lit[std::size_t(i)].lightSlots = kLightSlots[i];
    }
    glGenSamplers(1, &sampler);
    // Bilinear within the nearest mip level: blending two levels (trilinear) doubles the texel
    // fetches of every lit pixel on software GL for a seam between levels that the surfaces'
    // noisy art hides.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // Gets no attributes. It exists because core GL refuses to draw without a bound vertex array.
    glGenVertexArrays(1, &skyVao);
}

// Builds one numbered part: below kSkyPart the number indexes lit, and from there on its offset is
// both the sky variant and the value of CLOUDS. Returns false with the reason in error.
bool SceneRenderer::BuildPart(int part, std::string& error) {
    if (part == kEffectsPart) {
        effects = EffectsPass::Create(api, textures, error);
        return effects != nullptr;
    }
    if (part >= kSkyPart) {
        const int clouds = part - kSkyPart;
        const std::string fragment = "#define CLOUDS " + std::to_string(clouds) + "\n" +
                                     Joined(shaders::skyColour, shaders::skyFragment);
        SkyProgram& sky = skyVariants[std::size_t(clouds)];
        sky.program = ShaderProgram::Build(api, shaders::skyVertex, fragment, error);
        if (!sky.program) {
            return false;
        }
        const ShaderProgram& s = *sky.program;
        // Filled by position, so the lookups must follow the order in which the struct declares
        // its members.
        sky.uniforms = {s.Uniform("uRayForward"), s.Uniform("uRayRight"),   s.Uniform("uRayUp"),
                        s.Uniform("uToSun"),      s.Uniform("uSkyHorizon"), s.Uniform("uSkyZenith"),
                        s.Uniform("uSkyGlow"),    s.Uniform("uClouds")};
        return true;
    }
    LitProgram& built = lit[std::size_t(part)];
    // The slot count is compiled into the shader, and SetItemLights must upload exactly as many
    // entries.
    const std::string fragment = "#define POINT_LIGHTS " + std::to_string(built.lightSlots) + "\n" +
                                 Joined(shaders::skyColour, shaders::litFragment);
    built.program = ShaderProgram::Build(api, shaders::litVertex, fragment, error);
    if (!built.program) {
        return false;
    }
    const ShaderProgram& p = *built.program;
    built.uniforms = {p.Uniform("uModel"),
                      p.Uniform("uNormalMatrix"),
                      p.Uniform("uViewProjection"),
                      p.Uniform("uColour"),
                      p.Uniform("uEmissive"),
                      p.Uniform("uUvScale"),
                      p.Uniform("uTextured"),
                      p.Uniform("uUnlit"),
                      p.Uniform("uTexture"),
                      p.Uniform("uCameraPosition"),
                      p.Uniform("uSunColour"),
                      p.Uniform("uAmbient"),
                      p.Uniform("uPointPositionRange"),
                      p.Uniform("uPointColour"),
                      p.Uniform("uFog"),
                      p.Uniform("uGround"),
                      p.Uniform("uToSun"),
                      p.Uniform("uSkyHorizon"),
                      p.Uniform("uSkyZenith"),
                      p.Uniform("uSkyGlow")};
    return true;
}

// Carries on from the parts already built, so repeated calls cost nothing once done. A failure is
// remembered in broken: it is reported once and not retried.
bool SceneRenderer::FinishBuilding() {
    std::string error;
    while (!broken && builtParts < kParts) {
        if (!BuildPart(builtParts, error)) {
            std::fprintf(stderr, "render: %s; the 3D view is not drawn\n", error.c_str());
            broken = true;
            break;
        }
        ++builtParts;
    }
    return !broken;
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &skyVao);
    glDeleteSamplers(1, &sampler);
}

void SceneRenderer::Draw(const SceneView& view, glm::ivec2 size, FrameStats& stats) {
    // Pieces beyond full fog are culled in Queue, so the background has to be the fog colour or
    // they would vanish against a different one.
    const glm::vec3 clear = view.fog.enabled || view.sky.enabled ? view.fog.colour : view.clearColour;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    // A depth clear obeys the depth mask, so depth writes must be on by now; DrawSky and
    // DrawBlended turn them back on when they finish.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With nothing to draw, the clear is the whole frame and the shaders need not be built yet.
    const bool empty = view.items.empty() && view.viewModel.items.empty() && view.effects.empty() &&
                       view.handEffects.empty() && !view.sky.enabled;
    if (empty || !FinishBuilding()) {
        return;
    }

    const Camera& camera = view.camera;
    const glm::quat rotation =
        glm::length(camera.rotation) > 0.0f ? glm::normalize(camera.rotation) : glm::quat(1, 0, 0, 0);
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const float aspect = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
    const float fov = glm::radians(std::clamp(camera.verticalFovDegrees, 1.0f, 179.0f));
    // A near plane of zero, or a far plane not beyond it, would make the projection divide by zero
    // or lose its depth.
    const float nearPlane = std::max(camera.nearPlane, 1e-4f);
    const float farPlane = std::max(camera.farPlane, nearPlane * 1.001f);
    const glm::mat4 viewMatrix =
        glm::lookAtLH(camera.position, camera.position + forward, rotation * glm::vec3(0, 1, 0));
    const glm::mat4 viewProjection = glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane) * viewMatrix;
    const float tanHalfFov = std::tan(fov * 0.5f);

    // Must run before the items are queued, since LightsReaching tests against the lights chosen
    // here.
    ChooseLights(view);
    stats.scenePointLights = static_cast<uint32_t>(lightCount);
    // Where the shader's fog is full (it keeps the span positive).
    const float fogFull = view.fog.start + std::max(view.fog.end - view.fog.start, 1e-3f);
    // An infinite fog end switches the fog test off. The last value is the pixels covered by one
    // unit of tangent: a height of 720 with a 90 degree view gives 360.
    const Sieve sieve{FrustumPlanes(viewProjection), camera.position, forward,
                      view.fog.enabled ? fogFull : std::numeric_limits<float>::infinity(),
                      static_cast<float>(std::max(size.y, 1)) * 0.5f / tanHalfFov};
    // Queue entries point into view.items and the mesh cache, so neither may change until the
    // queues are drawn.
    opaque.clear();
    blended.clear();
    for (const DrawItem& item : view.items) {
        if (const GpuMesh* mesh = meshes.Find(item.mesh)) {
            Queue(item, *mesh, sieve, stats);
        } else {
            ++stats.sceneItemsSkipped;
        }
    }
    // Near bands first, so what hides the rest is drawn early; within a band, few state changes.
    std::sort(opaque.begin(), opaque.end(), [](const Queued& a, const Queued& b) {
        if (a.band != b.band) {
            return a.band < b.band;
        }
        if (a.program != b.program) {
            return a.program < b.program;
        }
        if (a.texture != b.texture) {
            return a.texture < b.texture;
        }
        if (a.mesh != b.mesh) {
            return a.mesh < b.mesh;
        }
        // Reached by pieces equal in everything above, such as clusters of one mesh, which then
        // also go near to far.
        return a.depth < b.depth;
    });
    // Farthest first, because blending depends on order and these pieces write no depth. The depth
    // is that of the bounds' centre, so pieces that interpenetrate have no exact order.
    std::sort(blended.begin(), blended.end(),
              [](const Queued& a, const Queued& b) { return a.depth > b.depth; });

    // Uniform values belong to a program, so each one needs the frame's values. Clearing boundItem
    // matters because an item of this frame may sit at the same address as one of the last; -1
    // equals no light mask.
    for (LitProgram& program : lit) {
        glUseProgram(program.program->Id());
        SetFrameUniforms(program.uniforms, view, viewProjection);
        program.boundItem = nullptr;
        program.boundLights = -1;
    }
    // The loop above left the last program in use.
    boundProgram = static_cast<int>(lit.size()) - 1;
    // While bound, the sampler object overrides the filter and wrap settings of the textures on
    // unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    boundFrontFace = GL_CCW;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    boundVao = 0;
    // Matches no texture in use, so the first piece binds its own even if that is 0, the
    // untextured case.
    boundTexture = ~0u;
    for (const Queued& queued : opaque) {
        DrawQueued(queued, stats);
    }
    if (view.sky.enabled) {
        // After the opaque items, so the depth test leaves only the uncovered pixels to shade.
        DrawSky(view, rotation, tanHalfFov, aspect);
        // DrawSky put its own program in use, so the next queued piece has to select a lit one
        // again.
        boundProgram = -1;
    }
    DrawBlended(stats);
    stats.sceneDrawCalls += effects->Draw(view.effects, view, viewProjection, true);
    DrawViewModel(view, rotation, aspect, stats);
    // The flash at the muzzle in hand lines up with the weapon: the view model's projection.
    stats.sceneDrawCalls += effects->Draw(view.handEffects, view,
                                          HandProjection(view, viewProjection, viewMatrix, aspect), false);
    // A sampler left bound would go on overriding the settings of whatever is drawn next with unit
    // 0.
    glBindVertexArray(0);
    glBindSampler(0, 0);
}

void SceneRenderer::DrawBlended(FrameStats& stats) {
    if (blended.empty()) {
        return;
    }
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.25 drawn over 1 gives
    // 0.25 + 0.75 = 1, where the colour factors would give 0.8125.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so opaque surfaces still hide these pieces, but they do not hide
    // one another.
    glDepthMask(GL_FALSE);
    for (const Queued& queued : blended) {
        DrawQueued(queued, stats);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Tests the whole mesh first, so an unseen item costs one test however many clusters it has. The
// culled count therefore rises by one for a whole item or by one for each cluster dropped.
void SceneRenderer::Queue(const DrawItem& item, const GpuMesh& mesh, const Sieve& sieve, FrameStats& stats) {
    // A sphere passes if it touches the view, its near side is not past full fog, and it looks
    // large enough. At 360 pixels per radian a radius of 0.25 passes at distance 100 (90 >= 50)
    // and fails at 200 (90 < 100). An eye inside the sphere skips the size test.
    const auto seen = [&](const glm::vec4& sphere) {
        if (Outside(sieve.frustum, sphere)) {
            return false;
        }
        const float distance = glm::length(glm::vec3(sphere) - sieve.eye);
        return distance - sphere.w <= sieve.fogEnd &&
               (distance <= sphere.w || sphere.w * sieve.pixelsPerRadian >= kSmallestRadiusPixels * distance);
    };
    const float scale = LargestScale(item.model);
    if (!seen(Transformed(item.model, scale, mesh.bounds).sphere)) {
        ++stats.sceneItemsCulled;
        return;
    }
    const GLuint texture = item.material.texture != nullptr ? textures.Get(*item.material.texture) : 0;
    // The material's alpha alone decides; alpha from vertices or texture does not move an item to
    // the blended queue.
    auto& queue = item.material.colour.a < 1.0f ? blended : opaque;
    for (const MeshCluster& cluster : mesh.clusters) {
        const WorldBounds bounds = Transformed(item.model, scale, cluster);
        // A single cluster covers the whole mesh, which has just been tested.
        if (mesh.clusters.size() > 1 && !seen(bounds.sphere)) {
            ++stats.sceneItemsCulled;
            continue;
        }
        const glm::vec3 centre(bounds.sphere);
        const float depth = glm::dot(centre - sieve.eye, sieve.forward);
        // Unlit pieces get an empty mask and so land in program 0, which has no light slots.
        const uint8_t lights = item.material.unlit ? 0 : LightsReaching(centre, bounds.halfSize);
        uint8_t program = 0;
        // Three lights skip the slots 0, 1 and 2 and take the program with 4. The loop ends
        // because ChooseLights keeps no more lights than the last entry holds.
        while (kLightSlots[program] < std::popcount(lights)) {
            ++program;
        }
        // A depth of 27 falls in band 2. Centres behind the eye share band 0 with the nearest
        // pieces.
        const int band = static_cast<int>(std::floor(std::max(depth, 0.0f) / kBandDepth));
        queue.push_back({&item, &mesh, &cluster, texture, depth, band, lights, program});
    }
}

// Writes to the program in use, so the caller must select it first.
void SceneRenderer::SetFrameUniforms(const Uniforms& u, const SceneView& view,
                                     const glm::mat4& viewProjection) {
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(u.texture, 0);
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.camera.position));
    const glm::vec3 towardSun = -view.sun.direction;
    // A zero sun direction cannot be normalised, so straight up stands in; DrawSky applies the
    // same rule to keep the sky and the lighting in step.
    const glm::vec3 toSun = glm::length(towardSun) > 0.0f ? glm::normalize(towardSun) : glm::vec3(0, 1, 0);
    const glm::vec3 sunColour = ToLinear(view.sun.colour) * std::max(view.sun.intensity, 0.0f);
    glUniform3fv(u.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(u.sunColour, 1, glm::value_ptr(sunColour));
    const glm::vec3 ambient = ToLinear(view.sun.ambient);
    glUniform3fv(u.ambient, 1, glm::value_ptr(ambient));

    const Fog& fog = view.fog;
    const float span = std::max(fog.end - fog.start, 1e-3f);
    // The span goes up as its reciprocal: fog from 20 to 120 sends 0.01. The floor keeps it finite
    // when the end is not beyond the start.
    glUniform3f(u.fog, fog.start, 1.0f / span, fog.enabled ? 1.0f : 0.0f);
    // Without a sky, fog fades into its own flat colour.
    const Sky& sky = view.sky;
    // The horizon is the fog colour here and in DrawSky, so distant fogged surfaces and the sky
    // behind them start from the same colour.
    glUniform3fv(u.skyHorizon, 1, glm::value_ptr(fog.colour));
    glUniform3fv(u.skyZenith, 1, glm::value_ptr(sky.enabled ? sky.zenith : fog.colour));
    const glm::vec3 glow = sky.enabled ? sky.sunGlow : glm::vec3(0.0f);
    glUniform3fv(u.skyGlow, 1, glm::value_ptr(glow));

    const GroundOcclusion& ground = view.groundOcclusion;
    glUniform3f(u.ground, ground.height, 1.0f / std::max(ground.reach, 1e-3f),
                ground.enabled ? std::clamp(ground.strength, 0.0f, 1.0f) : 0.0f);
}

void SceneRenderer::DrawSky(const SceneView& view, const glm::quat& rotation, float tanHalfFov,
                            float aspect) {
    const float cover = std::clamp(view.sky.cloudCover, 0.0f, 1.0f);
    // A sky without cover uses the variant built with CLOUDS 0.
    const SkyProgram& chosen = skyVariants[cover > 0.0f ? 1 : 0];
    const SkyUniforms& skyUniforms = chosen.uniforms;
    glUseProgram(chosen.program->Id());
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    // Right and up are scaled to half the view's extent at distance 1, so forward plus or minus
    // both reaches the screen corners. With 90 degrees at 16:9 their lengths are about 1.78 and 1,
    // and they must match the projection used for the items.
    const glm::vec3 right = rotation * glm::vec3(tanHalfFov * aspect, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, tanHalfFov, 0);
    glUniform3fv(skyUniforms.rayForward, 1, glm::value_ptr(forward));
    glUniform3fv(skyUniforms.rayRight, 1, glm::value_ptr(right));
    glUniform3fv(skyUniforms.rayUp, 1, glm::value_ptr(up));
    const glm::vec3 towardSun = -view.sun.direction;
    const glm::vec3 toSun = glm::length(towardSun) > 0.0f ? glm::normalize(towardSun) : glm::vec3(0, 1, 0);
    glUniform3fv(skyUniforms.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(skyUniforms.skyHorizon, 1, glm::value_ptr(view.fog.colour));
    glUniform3fv(skyUniforms.skyZenith, 1, glm::value_ptr(view.sky.zenith));
    glUniform3fv(skyUniforms.skyGlow, 1, glm::value_ptr(view.sky.sunGlow));
    glUniform4f(skyUniforms.clouds, view.sky.cloudColour.r, view.sky.cloudColour.g, view.sky.cloudColour.b,
                cover);
    // The last item may have left the front-face rule mirrored; the sky has no back to cull.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // Keeps the record true, so the next mesh binds its own vertex array.
    boundVao = skyVao;
}

void SceneRenderer::ChooseLights(const SceneView& view) {
    // Lights without reach are dropped; beyond eight, the ones nearest the camera stay.
    candidates.clear();
    for (const PointLight& light : view.pointLights) {
        if (light.range > 0.0f && light.intensity > 0.0f) {
            candidates.push_back(&light);
        }
    }
    // Ranks by distance to the edge of a light's reach, negative inside it: a light 30 away with
    // range 25 (5) comes before one 10 away with range 2 (8).
    const auto nearer = [&](const PointLight* a, const PointLight* b) {
        return glm::length(a->position - view.camera.position) - a->range <
               glm::length(b->position - view.camera.position) - b->range;
    };
    lightCount = std::min(candidates.size(), SceneView::maxPointLights);
    // Only the kept lights need sorting. The candidates point into view.pointLights, and what
    // later steps need is copied out below.
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(lightCount),
                      candidates.end(), nearer);
    for (size_t i = 0; i < lightCount; ++i) {
        lightPositionRange[i] = glm::vec4(candidates[i]->position, candidates[i]->range);
        lightColour[i] = ToLinear(candidates[i]->colour) * candidates[i]->intensity;
    }
}

// Bit i of the result stands for chosen light i, so a byte has room for eight.
uint8_t SceneRenderer::LightsReaching(const glm::vec3& centre, const glm::vec3& halfSize) const {
    uint8_t lights = 0;
    for (size_t i = 0; i < lightCount; ++i) {
        // The gap from the light to the box on each axis, zero where they overlap. A box of half
        // size 2 with a light 5 away along x leaves a gap of 3, so a range of 4 reaches it (9 <
        // 16).
        const glm::vec3 gap = glm::max(glm::abs(glm::vec3(lightPositionRange[i]) - centre) - halfSize, 0.0f);
        if (glm::dot(gap, gap) < lightPositionRange[i].w * lightPositionRange[i].w) {
            lights = static_cast<uint8_t>(lights | (1u << i));
        }
    }
    return lights;
}

void SceneRenderer::SetItemLights(LitProgram& program, uint8_t lights) {
    // The mask is remembered per program, as the uniforms are, so a run of pieces under the same
    // lights uploads them once.
    if (program.lightSlots == 0 || program.boundLights == lights) {
        return;
    }
    program.boundLights = lights;
    // Unused slots stay black. The shader takes each light's inverse range, so it multiplies
    // instead of dividing per pixel.
    glm::vec4 positionInverseRange[SceneView::maxPointLights]{};
    glm::vec3 colours[SceneView::maxPointLights]{};
    GLsizei count = 0;
    // Packs the chosen lights to the front: mask 101 in binary puts light 0 in slot 0 and light 2
    // in slot 1.
    for (size_t i = 0; i < lightCount; ++i) {
        if ((lights >> i) & 1u) {
            positionInverseRange[count] =
                glm::vec4(glm::vec3(lightPositionRange[i]), 1.0f / lightPositionRange[i].w);
            colours[count] = lightColour[i];
            ++count;
        }
    }
    glUniform4fv(program.uniforms.pointPositionRange, program.lightSlots,
                 glm::value_ptr(positionInverseRange[0]));
    glUniform3fv(program.uniforms.pointColour, program.lightSlots, glm::value_ptr(colours[0]));
}

// Expects the trackers to match GL and changes only what differs from the previous piece, so the
// order made by the sorts in Draw decides how many state changes there are.
void SceneRenderer::DrawQueued(const Queued& queued, FrameStats& stats) {
    const DrawItem& item = *queued.item;
    const Material& material = item.material;
    if (queued.mesh->vao != boundVao) {
        boundVao = queued.mesh->vao;
        glBindVertexArray(boundVao);
    }
    if (queued.texture != boundTexture) {
        boundTexture = queued.texture;
        glBindTexture(GL_TEXTURE_2D, boundTexture);
    }
    if (queued.program != boundProgram) {
        boundProgram = queued.program;
        glUseProgram(lit[queued.program].program->Id());
    }
    // The last item is tracked per program: clusters of one item may use different programs, and
    // each of those needs the item's uniforms.
    LitProgram& program = lit[queued.program];
    const Uniforms& uniforms = program.uniforms;
    // The clusters of one item usually follow one another: its own uniforms go up once.
    if (&item != program.boundItem) {
        program.boundItem = &item;
        // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by
        // 2 turns the direction (1, 1, 0) into (0.5, 1, 0).
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(uniforms.colour, 1, glm::value_ptr(material.colour));
        glUniform3fv(uniforms.emissive, 1, glm::value_ptr(material.emissive));
        glUniform2fv(uniforms.uvScale, 1, glm::value_ptr(material.uvScale));
        glUniform1i(uniforms.textured, queued.texture != 0 ? 1 : 0);
        glUniform1i(uniforms.unlit, material.unlit ? 1 : 0);
    }
    // A mirroring model matrix turns front faces around on screen.
    const GLenum frontFace = glm::determinant(glm::mat3(item.model)) < 0.0f ? GL_CW : GL_CCW;
    if (frontFace != boundFrontFace) {
        boundFrontFace = frontFace;
        glFrontFace(frontFace);
    }
    SetItemLights(program, queued.lights);
    // GL takes a byte offset into the index buffer here, so first index 300 becomes 1200.
    const auto first = static_cast<uintptr_t>(queued.cluster->firstIndex) * sizeof(uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(queued.cluster->indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first));
    ++stats.sceneDrawCalls;
    stats.sceneTriangles += queued.cluster->indexCount / 3;
    // Records the program's slots, not the lights in use: a piece with three lights counts as 4,
    // since that is the size of the shader's light arrays.
    stats.mostLightsPerFragment =
        std::max(stats.mostLightsPerFragment, static_cast<uint32_t>(kLightSlots[queued.program]));
}

} // namespace s30
