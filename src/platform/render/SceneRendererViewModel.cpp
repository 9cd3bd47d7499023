// The view model pass: the weapon in hand, drawn last over a cleared depth buffer with its own field
// of view and near plane, so a wall right in front of the player never cuts into it and a zoom of the
// world never swells it. It shares the world's lit programs, sun and point lights (the muzzle flash
// lights the hands), without fog or ground darkening: it is always a forearm's length from the eye.
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

namespace s30 {

void SceneRenderer::DrawViewModel(const SceneView& view, const glm::quat& rotation, float aspect,
                                  FrameStats& stats) {
    const ViewModelView& model = view.viewModel;
    if (model.items.empty()) {
        return;
    }
    const Camera& camera = view.camera;
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const float fov = glm::radians(std::clamp(model.verticalFovDegrees, 1.0f, 179.0f));
    const float nearPlane = std::max(model.nearPlane, 1e-4f);
    const float farPlane = std::max(model.farPlane, nearPlane * 1.001f);
    const glm::mat4 viewMatrix =
        glm::lookAtLH(camera.position, camera.position + forward, rotation * glm::vec3(0, 1, 0));
    const glm::mat4 viewProjection = glm::perspectiveLH_NO(fov, aspect, nearPlane, farPlane) * viewMatrix;

    // A handful of pieces, all in front of the eye: nothing is culled (planes that hold everything).
    Sieve sieve{};
    sieve.frustum.fill(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    sieve.eye = camera.position;
    sieve.forward = forward;
    sieve.fogEnd = std::numeric_limits<float>::infinity();
    sieve.pixelsPerRadian = std::numeric_limits<float>::max();
    opaque.clear();
    blended.clear();
    for (const DrawItem& item : model.items) {
        if (const GpuMesh* mesh = meshes.Find(item.mesh)) {
            Queue(item, *mesh, sieve, stats);
        } else {
            ++stats.sceneItemsSkipped;
        }
    }
    std::sort(opaque.begin(), opaque.end(),
              [](const Queued& a, const Queued& b) { return a.depth < b.depth; });
    std::sort(blended.begin(), blended.end(),
              [](const Queued& a, const Queued& b) { return a.depth > b.depth; });

    for (LitProgram& program : lit) {
        glUseProgram(program.program->Id());
        glUniformMatrix4fv(program.uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3f(program.uniforms.fog, 0.0f, 1.0f, 0.0f);
        glUniform3f(program.uniforms.ground, 0.0f, 1.0f, 0.0f);
        program.boundItem = nullptr;
        program.boundLights = -1;
    }
    boundProgram = static_cast<int>(lit.size()) - 1;
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Queued& queued : opaque) {
        DrawQueued(queued, stats);
    }
    DrawBlended(stats);
}

} // namespace s30
