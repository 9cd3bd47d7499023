/*
 * Gathers the images and texts found under a scene's active objects, then has the renderer prepare
 * them in slices, so the work can spread over many frames. The constructor and Add walk object
 * trees through Collect, which fills two lists; Prepare goes through both with one cursor kept
 * between calls. Add panels before the first Prepare, because the cursor's meaning depends on the
 * number of images. The image list holds plain pointers, so the images must outlive the
 * preparation.
 */
#include "scenes/FirstFrameAssets.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace s30 {

namespace {

constexpr const char* kCommonCharacters = "0123456789:/.%+-ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

FirstFrameAssets::FirstFrameAssets(const Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (root->activeSelf()) {
            Collect(*root);
        }
    }
}

void FirstFrameAssets::Add(const GameObject& panel) {
    Collect(panel);
}

void FirstFrameAssets::Collect(const GameObject& object) {
    const auto add = [this](const ImageData* image) {
        if (image && std::find(images.begin(), images.end(), image) == images.end()) {
            images.push_back(image);
        }
    };
    if (const auto* image = object.GetComponent<Image>()) {
        add(image->sprite);
    }
    if (const auto* raw = object.GetComponent<RawImage>()) {
        add(raw->texture);
    }
    if (const auto* mesh = object.GetComponent<MeshRenderer>()) {
        add(mesh->material.texture);
    }
    if (const auto* text = object.GetComponent<Text>()) {
        // Labels written once play starts (counts, clocks, names) mostly draw on these.
        const bool sizeSeen = std::any_of(texts.begin(), texts.end(),
                                          [&](const auto& seen) { return seen.second == text->fontSize; });
        // Sizes are compared exactly, so texts at 24 and 24.5 each bring in their own set of
        // common characters.
        if (!sizeSeen) {
            texts.emplace_back(kCommonCharacters, text->fontSize);
        }
        if (!text->text.empty()) {
            texts.emplace_back(text->text, text->fontSize);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        // Only children are tested for their switch; the object passed in is walked even when it
        // is off.
        if (const GameObject& child = *object.Child(i); child.activeSelf()) {
            Collect(child);
        }
    }
}

bool FirstFrameAssets::Prepare(Renderer& renderer, double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const std::size_t total = images.size() + texts.size();
    while (next < total) {
        if (next < images.size()) {
            renderer.PrepareImage(*images[next]);
        } else {
            // With 5 images, a cursor of 7 means texts[2].
            const auto& [text, size] = texts[next - images.size()];
            renderer.PrepareText(text, size);
        }
        ++next;
        if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) {
            break;
        }
    }
    return next == total;
}

} // namespace s30
