// Warming the 3D view's programs: a software GL driver turns a program into machine code for each
// combination of state it is drawn in (blending, depth writes, a texture bound or not, the target's
// formats), at the first draw in it. A level's first frame would pay for all of them at once; here
// each freshly built program draws one triangle in every state a frame uses it in, into a small
// target of the frame's own formats, between frames that show only UI.
#include "platform/render/SceneRenderer.h"

#include <glm/gtc/type_ptr.hpp>

namespace s30 {

namespace {

// A triangle across the middle of the view whatever the matrices, in the meshes' vertex layout.
MeshData WarmTriangle() {
    MeshData mesh;
    mesh.positions = {{-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.0f, 0.5f, 0.5f}};
    mesh.normals.assign(3, glm::vec3(0.0f, 0.0f, -1.0f));
    mesh.uvs = {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}};
    mesh.colours.assign(3, glm::vec4(1.0f));
    mesh.indices = {0, 1, 2};
    return mesh;
}

} // namespace

bool SceneRenderer::WarmUp() {
    if (broken || Ready()) {
        return false;
    }
    std::string error;
    if (!BuildPart(builtParts, error)) {
        std::fprintf(stderr, "render: %s; the 3D view is not drawn\n", error.c_str());
        broken = true;
        return false;
    }
    WarmDraw(builtParts);
    ++builtParts;
    if (Ready()) {
        meshes.Release(warmMesh);
        warmMesh = MeshId{};
        warmTarget.reset();
    }
    return !Ready();
}

void SceneRenderer::WarmDraw(int part) {
    if (!warmTarget) {
        warmTarget = std::make_unique<FrameTarget>();
        warmMesh = meshes.Upload(WarmTriangle());
        // Two levels, as every uploaded image has its mip chain, with sides a power of two like the
        // level's textures.
        warmImage.name = "WarmUp";
        warmImage.width = warmImage.height = 2;
        warmImage.rgba.assign(2 * 2 * 4, 255);
    }
    warmTarget->Begin({8, 8});
    const SceneView view;
    const glm::mat4 identity(1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    if (part == kEffectsPart) {
        EffectQuad quad;
        quad.right = {0.5f, 0.0f, 0.0f};
        quad.up = {0.0f, 0.5f, 0.0f};
        quad.colour = glm::vec4(1.0f);
        // Depth-tested in the world, untested at the muzzle in hand.
        effects->Draw({quad}, view, identity, true);
        effects->Draw({quad}, view, identity, false);
    } else if (part >= kSkyPart) {
        SceneView skyView;
        skyView.sky.cloudCover = part > kSkyPart ? 0.5f : 0.0f;
        DrawSky(skyView, glm::quat(1, 0, 0, 0), 1.0f, 1.0f);
    } else if (const GpuMesh* mesh = meshes.Find(warmMesh)) {
        const LitProgram& program = lit[std::size_t(part)];
        glUseProgram(program.program->Id());
        SetFrameUniforms(program.uniforms, view, identity);
        glUniformMatrix4fv(program.uniforms.model, 1, GL_FALSE, glm::value_ptr(identity));
        glBindVertexArray(mesh->vao);
        glActiveTexture(GL_TEXTURE0);
        glBindSampler(0, sampler);
        const GLuint texture = textures.Get(warmImage);
        // Opaque, then blended without depth writes; each with a texture and without.
        for (const bool blend : {false, true}) {
            if (blend) {
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
            glDepthMask(blend ? GL_FALSE : GL_TRUE);
            for (const GLuint bound : {texture, 0u}) {
                glBindTexture(GL_TEXTURE_2D, bound);
                glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
            }
        }
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glBindSampler(0, 0);
    }
    glBindVertexArray(0);
    boundProgram = -1;
    boundVao = 0;
}

} // namespace s30
