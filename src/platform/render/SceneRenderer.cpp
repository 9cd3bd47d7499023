#include "platform/render/SceneRenderer.h"

#include "platform/render/ShaderSources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace s30 {
namespace {

glm::vec3 ToLinear(const glm::vec3& c) {
    return glm::pow(glm::max(c, glm::vec3(0.0f)), glm::vec3(2.2f));
}

// The sphere (centre, radius) holding the mesh's vertices after the model transform.
glm::vec4 WorldSphere(const glm::mat4& model, const GpuMesh& mesh) {
    const glm::vec3 centre = glm::vec3(model * glm::vec4(mesh.boundsCentre, 1.0f));
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    return {centre, mesh.boundsRadius * scale};
}

// The six planes of the view volume, normals inward, from a GL-style (-w..w) projection.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                       t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& plane : planes) {
        plane /= glm::length(glm::vec3(plane));
    }
    return planes;
}

bool Outside(const std::array<glm::vec4, 6>& planes, const glm::vec4& sphere) {
    for (const glm::vec4& plane : planes) {
        if (glm::dot(glm::vec3(plane), glm::vec3(sphere)) + plane.w < -sphere.w) {
            return true;
        }
    }
    return false;
}

} // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(GlApi api, MeshCache& meshes, TextureCache& textures,
                                                     std::string& error) {
    auto program = ShaderProgram::Build(api, shaders::litVertex, shaders::litFragment, error);
    if (!program) {
        return nullptr;
    }
    return std::unique_ptr<SceneRenderer>(new SceneRenderer(std::move(program), meshes, textures));
}

SceneRenderer::SceneRenderer(std::unique_ptr<ShaderProgram> built, MeshCache& meshes, TextureCache& textures)
    : program(std::move(built)), meshes(meshes), textures(textures) {
    const ShaderProgram& p = *program;
    uniforms = {p.Uniform("uModel"),          p.Uniform("uNormalMatrix"), p.Uniform("uViewProjection"),
                p.Uniform("uColour"),         p.Uniform("uEmissive"),     p.Uniform("uUvScale"),
                p.Uniform("uTextured"),       p.Uniform("uUnlit"),        p.Uniform("uTexture"),
                p.Uniform("uCameraPosition"), p.Uniform("uToSun"),        p.Uniform("uSunColour"),
                p.Uniform("uAmbient"),        p.Uniform("uPointCount"),   p.Uniform("uPointPositionRange"),
                p.Uniform("uPointColour"),    p.Uniform("uFogColour"),    p.Uniform("uFog")};
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

SceneRenderer::~SceneRenderer() {
    glDeleteSamplers(1, &sampler);
}

void SceneRenderer::Draw(const SceneView& view, glm::ivec2 size, FrameStats& stats) {
    const glm::vec3 clear = view.fog.enabled ? view.fog.colour : view.clearColour;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Camera& camera = view.camera;
    const glm::quat rotation =
        glm::length(camera.rotation) > 0.0f ? glm::normalize(camera.rotation) : glm::quat(1, 0, 0, 0);
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const float aspect = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
    const float fov = glm::radians(std::clamp(camera.verticalFovDegrees, 1.0f, 179.0f));
    const float nearPlane = std::max(camera.nearPlane, 1e-4f);
    const float farPlane = std::max(camera.farPlane, nearPlane * 1.001f);
    const glm::mat4 viewMatrix =
        glm::lookAtLH(camera.position, camera.position + forward, rotation * glm::vec3(0, 1, 0));
    const glm::mat4 viewProjection = glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane) * viewMatrix;

    ChooseLights(view);
    const std::array<glm::vec4, 6> frustum = FrustumPlanes(viewProjection);
    opaque.clear();
    blended.clear();
    for (const DrawItem& item : view.items) {
        const GpuMesh* mesh = meshes.Find(item.mesh);
        if (mesh == nullptr) {
            ++stats.sceneItemsSkipped;
            continue;
        }
        const glm::vec4 sphere = WorldSphere(item.model, *mesh);
        if (Outside(frustum, sphere)) {
            ++stats.sceneItemsCulled;
            continue;
        }
        const GLuint texture = item.material.texture != nullptr ? textures.Get(*item.material.texture) : 0;
        const float depth = glm::dot(glm::vec3(item.model[3]) - camera.position, forward);
        (item.material.colour.a < 1.0f ? blended : opaque)
            .push_back({&item, mesh, texture, depth, LightsReaching(sphere)});
    }
    std::sort(opaque.begin(), opaque.end(), [](const Queued& a, const Queued& b) {
        if (a.texture != b.texture) {
            return a.texture < b.texture;
        }
        if (a.mesh != b.mesh) {
            return a.mesh < b.mesh;
        }
        return a.depth < b.depth;
    });
    std::sort(blended.begin(), blended.end(),
              [](const Queued& a, const Queued& b) { return a.depth > b.depth; });

    glUseProgram(program->Id());
    SetFrameUniforms(view, viewProjection);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    boundVao = 0;
    boundTexture = ~0u;
    boundLights = -1;
    for (const Queued& queued : opaque) {
        DrawQueued(queued, stats);
    }
    if (!blended.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const Queued& queued : blended) {
            DrawQueued(queued, stats);
        }
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    glBindSampler(0, 0);
}

void SceneRenderer::SetFrameUniforms(const SceneView& view, const glm::mat4& viewProjection) {
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(uniforms.texture, 0);
    glUniform3fv(uniforms.cameraPosition, 1, glm::value_ptr(view.camera.position));
    const glm::vec3 towardSun = -view.sun.direction;
    const glm::vec3 toSun = glm::length(towardSun) > 0.0f ? glm::normalize(towardSun) : glm::vec3(0, 1, 0);
    const glm::vec3 sunColour = ToLinear(view.sun.colour) * std::max(view.sun.intensity, 0.0f);
    glUniform3fv(uniforms.toSun, 1, glm::value_ptr(toSun));
    glUniform3fv(uniforms.sunColour, 1, glm::value_ptr(sunColour));
    const glm::vec3 ambient = ToLinear(view.sun.ambient);
    glUniform3fv(uniforms.ambient, 1, glm::value_ptr(ambient));

    const Fog& fog = view.fog;
    const float span = std::max(fog.end - fog.start, 1e-3f);
    glUniform3fv(uniforms.fogColour, 1, glm::value_ptr(fog.colour));
    glUniform3f(uniforms.fog, fog.start, 1.0f / span, fog.enabled ? 1.0f : 0.0f);
}

void SceneRenderer::ChooseLights(const SceneView& view) {
    // Lights without reach are dropped; beyond eight, the ones nearest the camera stay.
    candidates.clear();
    for (const PointLight& light : view.pointLights) {
        if (light.range > 0.0f && light.intensity > 0.0f) {
            candidates.push_back(&light);
        }
    }
    const auto nearer = [&](const PointLight* a, const PointLight* b) {
        return glm::length(a->position - view.camera.position) - a->range <
               glm::length(b->position - view.camera.position) - b->range;
    };
    lightCount = std::min(candidates.size(), SceneView::maxPointLights);
    std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(lightCount),
                      candidates.end(), nearer);
    for (size_t i = 0; i < lightCount; ++i) {
        lightPositionRange[i] = glm::vec4(candidates[i]->position, candidates[i]->range);
        lightColour[i] = ToLinear(candidates[i]->colour) * candidates[i]->intensity;
    }
}

uint8_t SceneRenderer::LightsReaching(const glm::vec4& worldSphere) const {
    uint8_t lights = 0;
    for (size_t i = 0; i < lightCount; ++i) {
        const float reach = worldSphere.w + lightPositionRange[i].w;
        const glm::vec3 offset = glm::vec3(lightPositionRange[i]) - glm::vec3(worldSphere);
        if (glm::dot(offset, offset) < reach * reach) {
            lights = static_cast<uint8_t>(lights | (1u << i));
        }
    }
    return lights;
}

void SceneRenderer::SetItemLights(uint8_t lights) {
    if (boundLights == lights) {
        return;
    }
    boundLights = lights;
    glm::vec4 positionRange[SceneView::maxPointLights]{};
    glm::vec3 colours[SceneView::maxPointLights]{};
    GLsizei count = 0;
    for (size_t i = 0; i < lightCount; ++i) {
        if ((lights >> i) & 1u) {
            positionRange[count] = lightPositionRange[i];
            colours[count] = lightColour[i];
            ++count;
        }
    }
    glUniform1i(uniforms.pointCount, count);
    if (count > 0) {
        glUniform4fv(uniforms.pointPositionRange, count, glm::value_ptr(positionRange[0]));
        glUniform3fv(uniforms.pointColour, count, glm::value_ptr(colours[0]));
    }
}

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
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(uniforms.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(uniforms.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(uniforms.colour, 1, glm::value_ptr(material.colour));
    glUniform3fv(uniforms.emissive, 1, glm::value_ptr(material.emissive));
    glUniform2fv(uniforms.uvScale, 1, glm::value_ptr(material.uvScale));
    glUniform1i(uniforms.textured, queued.texture != 0 ? 1 : 0);
    glUniform1i(uniforms.unlit, material.unlit ? 1 : 0);
    SetItemLights(material.unlit ? 0 : queued.lights);
    // A mirroring model matrix turns front faces around on screen.
    glFrontFace(glm::determinant(glm::mat3(item.model)) < 0.0f ? GL_CW : GL_CCW);
    glDrawElements(GL_TRIANGLES, queued.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.sceneDrawCalls;
}

} // namespace s30
