#include "platform/render/scene/SceneViewBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/render/SceneView.h"
#include "platform/render/scene/BlobShadow.h"
#include "platform/render/scene/CameraComponent.h"
#include "platform/render/scene/Effects.h"
#include "platform/render/scene/EffectsCollector.h"
#include "platform/render/scene/LightComponent.h"
#include "platform/render/scene/MeshLibrary.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/SceneEnvironment.h"
#include "platform/render/scene/ViewModelLayer.h"

namespace s30 {

namespace {

struct Collector {
    SceneView& view;
    MeshId shadowDisc;
    bool haveCamera = false;
    bool haveEnvironment = false;

    void AddShadow(const BlobShadow& shadow, const glm::mat4& world) {
        if (!shadowDisc.Valid() || shadow.radius <= 0.0f || shadow.darkness <= 0.0f) {
            return;
        }
        Material material;
        material.colour = {0.0f, 0.0f, 0.0f, std::min(shadow.darkness, 0.99f)}; // below 1: blended
        material.unlit = true;
        const glm::vec3 at = glm::vec3(world[3]) + glm::vec3(0.0f, shadow.lift, 0.0f);
        const float width = shadow.radius * 2.0f;
        view.items.push_back(DrawItem{
            shadowDisc, glm::scale(glm::translate(glm::mat4(1.0f), at), {width, 1.0f, width}), material});
    }

    void Visit(const GameObject& o, const glm::mat4& parentWorld, bool inViewModel) {
        if (!o.activeSelf()) {
            return;
        }
        const glm::mat4 world = parentWorld * o.transform.LocalMatrix();
        for (const auto& c : o.Components()) {
            Component* comp = c.get();
            if (auto* mr = dynamic_cast<MeshRenderer*>(comp)) {
                if (mr->visible && mr->mesh.Valid()) {
                    auto& items = inViewModel ? view.viewModel.items : view.items;
                    items.push_back(DrawItem{mr->mesh, glm::scale(world, mr->meshScale), mr->material});
                }
            } else if (auto* layer = dynamic_cast<ViewModelLayer*>(comp)) {
                inViewModel = true;
                view.viewModel.verticalFovDegrees = layer->verticalFovDegrees;
                view.viewModel.nearPlane = layer->nearPlane;
                view.viewModel.farPlane = layer->farPlane;
            } else if (auto* shadow = dynamic_cast<BlobShadow*>(comp)) {
                AddShadow(*shadow, world);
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
                    view.sky = env->sky;
                    view.groundOcclusion = env->groundOcclusion;
                    view.clearColour = env->clearColour;
                }
            }
        }
        for (const auto& child : o.Children()) {
            Visit(*child, world, inViewModel);
        }
    }
};

} // namespace

bool BuildSceneView(const Engine& engine, float /*aspect*/, SceneView& view) {
    view.items.clear();
    view.viewModel.items.clear();
    view.pointLights.clear();
    view.effects.clear();
    view.handEffects.clear();
    // A scene without an environment must not keep the last scene's.
    const auto useDefaults = [&view] {
        const SceneView defaults;
        view.sun = defaults.sun;
        view.fog = defaults.fog;
        view.sky = defaults.sky;
        view.groundOcclusion = defaults.groundOcclusion;
        view.clearColour = defaults.clearColour;
    };
    useDefaults();
    MeshLibrary* library = engine.Get<MeshLibrary>();
    Collector collector{view, library ? library->Get("SoftDisc") : MeshId{}};
    for (const Scene* s : {&engine.persistentScene(), &engine.scene()}) {
        for (const auto& root : s->Roots()) {
            collector.Visit(*root, glm::mat4(1.0f), false);
        }
    }
    if (!collector.haveCamera) {
        useDefaults(); // nothing 3D to draw: no sky either
    } else if (const Effects* effects = engine.Get<Effects>()) {
        CollectEffects(*effects, view);
    }
    return collector.haveCamera;
}

} // namespace s30
