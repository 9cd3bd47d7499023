#include "platform/render/scene/SceneViewBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/render/SceneView.h"
#include "platform/render/scene/CameraComponent.h"
#include "platform/render/scene/LightComponent.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/SceneEnvironment.h"

namespace s30 {

namespace {

struct Collector {
    SceneView& view;
    bool haveCamera = false;
    bool haveEnvironment = false;

    void Visit(const GameObject& o, const glm::mat4& parentWorld) {
        if (!o.activeSelf()) {
            return;
        }
        const glm::mat4 world = parentWorld * o.transform.LocalMatrix();
        for (const auto& c : o.Components()) {
            Component* comp = c.get();
            if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
                if (mr->visible && mr->mesh.Valid()) {
                    view.items.push_back(DrawItem{mr->mesh, glm::scale(world, mr->meshScale), mr->material});
                }
            } else if (auto* light = dynamic_cast<LightComponent*>(comp)) {
                if (light->intensity > 0.0f) {
                    view.pointLights.push_back(
                        PointLight{glm::vec3(world[3]), light->colour, light->intensity, light->range});
                }
            } else if (auto* cam = dynamic_cast<CameraComponent*>(comp)) {
                if (!haveCamera) {
                    haveCamera = true;
                    view.camera.position = glm::vec3(world[3]);
                    view.camera.rotation = o.WorldRotation();
                    view.camera.verticalFovDegrees = cam->verticalFovDegrees;
                    view.camera.nearPlane = cam->nearPlane;
                    view.camera.farPlane = cam->farPlane;
                }
            } else if (auto* env = dynamic_cast<SceneEnvironment*>(comp)) {
                if (!haveEnvironment) {
                    haveEnvironment = true;
                    view.sun = env->sun;
                    view.fog = env->fog;
                    view.clearColour = env->clearColour;
                }
            }
        }
        for (const auto& child : o.Children()) {
            Visit(*child, world);
        }
    }
};

} // namespace

bool BuildSceneView(const Engine& engine, float /*aspect*/, SceneView& view) {
    view.items.clear();
    view.pointLights.clear();
    Collector collector{view};
    for (const Scene* s : {&engine.persistentScene(), &engine.scene()}) {
        for (const auto& root : s->Roots()) {
            collector.Visit(*root, glm::mat4(1.0f));
        }
    }
    return collector.haveCamera;
}

} // namespace s30
