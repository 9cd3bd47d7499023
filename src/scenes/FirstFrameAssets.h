#pragma once
// What a scene's first frame will draw, made ready ahead of it during a staged build: the textures
// of every UI image and mesh renderer and the glyphs of every text under objects switched on, each
// once. Panels that start hidden are left to their first showing, so nothing is made that the run
// may never draw.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace s30 {

class GameObject;
class Renderer;
class Scene;
struct ImageData;

class FirstFrameAssets {
public:
    // Of a frame of a loading screen, spent preparing.
    static constexpr double kSecondsPerFrame = 0.012;

    explicit FirstFrameAssets(const Scene& scene);
    // Also a panel that starts hidden but is soon shown, under its own switch (its own children's
    // switches still count).
    void Add(const GameObject& panel);

    // Prepares assets until `budgetSeconds` have gone by (at least one each call); true once all are.
    bool Prepare(Renderer& renderer, double budgetSeconds = kSecondsPerFrame);

private:
    void Collect(const GameObject& object);

    std::vector<const ImageData*> images;
    std::vector<std::pair<std::string, float>> texts; // with their size on the canvas
    std::size_t next = 0;                             // images first, then texts
};

} // namespace s30
