/*
 * Rebuilds the view from nothing on each call: lists are emptied and the environment reset, then a
 * Collector appends draw items and lights from the live components. View model roots are gathered
 * before the renderers, since they decide which item list a renderer joins. The camera is taken
 * before the effects, which are culled and sorted against it.
 */
#include "platform/render/scene/SceneViewBuilder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <type_traits>
#include <vector>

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

// Working state for one build. The caller sets the first three members; `pass` is then taken from
// the engine, so `engine` must stay declared above it. World passes that one number for each
// object, which lets a matrix be shared within the build.
struct Collector {
    const Engine& engine;
    SceneView& view;
    MeshId shadowDisc;
    std::uint64_t pass = engine.NextPlacementPass();
    std::vector<const GameObject*> viewModelRoots;

    const glm::mat4& World(const GameObject& o) const { return o.WorldMatrixInPass(pass); }

    void AddShadow(const BlobShadow& shadow) {
        // The disc handle is invalid when the engine has no MeshLibrary; shadows are then left out
        // and the rest still draws.
        if (!shadowDisc.Valid() || shadow.radius <= 0.0f || shadow.darkness <= 0.0f) {
            return;
        }
        Material material;
        material.colour = {0.0f, 0.0f, 0.0f, std::min(shadow.darkness, 0.99f)}; // below 1: blended
        material.unlit = true;
        // Only the position is taken from the object's matrix, so the disc stays level and keeps
        // its size however the object is turned or scaled. The lift is along world up.
        const glm::vec3 at = glm::vec3(World(shadow.gameObject())[3]) + glm::vec3(0.0f, shadow.lift, 0.0f);
        // The disc mesh has radius 0.5, so its scale is the wanted diameter: radius 0.4 gives 0.8.
        const float width = shadow.radius * 2.0f;
        view.items.push_back(DrawItem{
            shadowDisc, glm::scale(glm::translate(glm::mat4(1.0f), at), {width, 1.0f, width}), material});
    }

    // Whether the renderer is below a view model layer (or after one on its own object).
    bool InViewModel(const MeshRenderer& renderer) const {
        if (viewModelRoots.empty()) {
            return false;
        }
        const GameObject& own = renderer.gameObject();
        for (const GameObject* root : viewModelRoots) {
            // A root is recorded only for an object with a layer, so the lookup finds one. On that
            // object order counts: with the layer at index 1, a renderer at 2 is in the view
            // model, while one at 0 is not, unless an ancestor is also a root.
            if (root == &own) {
                const auto* layer = own.GetComponent<ViewModelLayer>();
                if (layer->indexInObject() < renderer.indexInObject()) {
                    return true;
                }
            }
        }
        // Starts at the parent, as the object itself was settled above, where component order
        // matters.
        for (const GameObject* o = own.parent(); o; o = o->parent()) {
            if (std::find(viewModelRoots.begin(), viewModelRoots.end(), o) != viewModelRoots.end()) {
                return true;
            }
        }
        return false;
    }

    void AddRenderer(const MeshRenderer& mr) {
        if (mr.visible && mr.mesh.Valid()) {
            auto& items = InViewModel(mr) ? view.viewModel.items : view.items;
            // The mesh scale is multiplied in on the local side, so it stretches the mesh along
            // its own axes before the object's placement applies.
            items.push_back(DrawItem{mr.mesh, glm::scale(World(mr.gameObject()), mr.meshScale), mr.material});
        }
    }

    // Renderers and shadows share the item list in scene order, as one walk of the trees would
    // meet them.
    void AddItems() {
        // Shadows are gathered first so that the renderer walk can merge them in: both lists come
        // in scene order, and `next` only moves forward.
        shadows.clear();
        engine.ForEachLive<BlobShadow>([&](const BlobShadow& shadow) { shadows.push_back(&shadow); });
        std::size_t next = 0;
        engine.ForEachLive<MeshRenderer>([&](const MeshRenderer& mr) {
            // Adds the shadows that come before this renderer. For the order shadow A, mesh 1,
            // shadow B, mesh 2, the first call adds A and mesh 1, the second B and mesh 2.
            for (; next < shadows.size() && PrecedesInScene(*shadows[next], mr); ++next) {
                AddShadow(*shadows[next]);
            }
            AddRenderer(mr);
        });
        // Shadows after the last renderer, or all of them when the scene has no renderer.
        for (; next < shadows.size(); ++next) {
            AddShadow(*shadows[next]);
        }
    }

    void Collect() {
        // With several layers, each one's subtree joins the view model, but the field of view and
        // planes are those of the last layer visited.
        engine.ForEachLive<ViewModelLayer>([&](const ViewModelLayer& layer) {
            viewModelRoots.push_back(&layer.gameObject());
            view.viewModel.verticalFovDegrees = layer.verticalFovDegrees;
            view.viewModel.nearPlane = layer.nearPlane;
            view.viewModel.farPlane = layer.farPlane;
        });
        AddItems();
        engine.ForEachLive<LightComponent>([&](const LightComponent& light) {
            // A light that has flickered down to 0 takes no place in the list for this frame.
            if (light.intensity > 0.0f) {
                view.pointLights.push_back(PointLight{glm::vec3(World(light.gameObject())[3]), light.colour,
                                                      light.intensity, light.range});
            }
        });
    }

    std::vector<const BlobShadow*> shadows;
};

bool TakeCamera(const Engine& engine, SceneView& view) {
    const CameraComponent* cam = engine.FirstLive<CameraComponent>();
    if (!cam) {
        return false;
    }
    const GameObject& o = cam->gameObject();
    view.camera.position = glm::vec3(o.WorldMatrix()[3]);
    view.camera.rotation = o.WorldRotation();
    view.camera.verticalFovDegrees = cam->verticalFovDegrees;
    view.camera.nearPlane = cam->nearPlane;
    view.camera.farPlane = cam->farPlane;
    return true;
}

} // namespace

bool BuildSceneView(const Engine& engine, float /*aspect*/, SceneView& view) {
    // The steps below only append, so entries left from the last frame would be drawn again.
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
    // Looking up the disc may build and upload it, on the first frame that asks for it.
    MeshLibrary* library = engine.Get<MeshLibrary>();
    Collector collector{engine, view, library ? library->Get("SoftDisc") : MeshId{}};
    collector.Collect();
    // Overwrites the defaults set above as a whole; fields are not mixed between the two.
    if (const SceneEnvironment* env = engine.FirstLive<SceneEnvironment>()) {
        view.sun = env->sun;
        view.fog = env->fog;
        view.sky = env->sky;
        view.groundOcclusion = env->groundOcclusion;
        view.clearColour = env->clearColour;
    }
    // Must come before CollectEffects, which reads view.camera. A missing camera also undoes the
    // environment just copied.
    const bool haveCamera = TakeCamera(engine, view);
    if (!haveCamera) {
        useDefaults(); // nothing 3D to draw: no sky either
    } else if (const Effects* effects = engine.Get<Effects>()) {
        CollectEffects(*effects, view);
    }
    return haveCamera;
}

} // namespace s30
