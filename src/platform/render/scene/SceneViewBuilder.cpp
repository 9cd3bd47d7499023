#include "platform/render/scene/SceneViewBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <type_traits>
#include <typeinfo>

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

// The collector tells the kinds apart by exact type; a subclass of one would be missed.
static_assert(std::is_final_v<MeshRenderer> && std::is_final_v<ViewModelLayer> &&
              std::is_final_v<BlobShadow> && std::is_final_v<LightComponent> &&
              std::is_final_v<CameraComponent> && std::is_final_v<SceneEnvironment>);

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
        // Each kind is final, so one look at a component's exact type picks its case.
        for (const auto& c : o.Components()) {
            Component* comp = c.get();
            const std::type_info& type = typeid(*comp);
            if (type == typeid(MeshRenderer)) {
                const auto* mr = static_cast<const MeshRenderer*>(comp);
                if (mr->visible && mr->mesh.Valid()) {
                    auto& items = inViewModel ? view.viewModel.items : view.items;
                    items.push_back(DrawItem{mr->mesh, glm::scale(world, mr->meshScale), mr->material});
                }
            } else if (type == typeid(ViewModelLayer)) {
                const auto* layer = static_cast<const ViewModelLayer*>(comp);
                inViewModel = true;
                view.viewModel.verticalFovDegrees = layer->verticalFovDegrees;
                view.viewModel.nearPlane = layer->nearPlane;
                view.viewModel.farPlane = layer->farPlane;
            } else if (type == typeid(BlobShadow)) {
                AddShadow(*static_cast<const BlobShadow*>(comp), world);
            } else if (type == typeid(LightComponent)) {
                const auto* light = static_cast<const LightComponent*>(comp);
                if (light->intensity > 0.0f) {
                    view.pointLights.push_back(
                        PointLight{glm::vec3(world[3]), light->colour, light->intensity, light->range});
                }
            } else if (type == typeid(CameraComponent)) {
                const auto* cam = static_cast<const CameraComponent*>(comp);
                if (!haveCamera) {
                    haveCamera = true;
                    view.camera.position = glm::vec3(world[3]);
                    view.camera.rotation = o.WorldRotation();
                    view.camera.verticalFovDegrees = cam->verticalFovDegrees;
                    view.camera.nearPlane = cam->nearPlane;
                    view.camera.farPlane = cam->farPlane;
                }
            } else if (type == typeid(SceneEnvironment)) {
                const auto* env = static_cast<const SceneEnvironment*>(comp);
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
