// Renders a demo-like frame (a few hundred draw items, flickering point lights, fog, a HUD of
// about 50 quads and 20 texts, some of them changing every frame) with v-sync off, and prints the
// median and 1st-percentile frames per second. Run inside a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x720x24" render_bench --frames 600
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshBuilders.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

namespace s30 {
namespace {

// Handles to uploaded meshes. Run fills them by position in a braced list, so the order of the
// fields must match the order of the uploads there.
struct Meshes {
    MeshId box, sphere, capsule, cylinder, level;
};

// The matrices apply from right to left: the mesh is scaled along its own axes, then turned about
// the vertical, then moved. The position is therefore not affected by the scale or the yaw.
glm::mat4 Place(glm::vec3 position, float yawDegrees, glm::vec3 scale) {
    return glm::scale(
        glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees), {0, 1, 0}), scale);
}

// Level walls baked into one mesh, as level geometry is.
MeshData LevelShell() {
    std::vector<std::pair<MeshData, glm::mat4>> parts;
    const MeshData wall = mesh::Box({1.0f, 1.0f, 1.0f});
    // Five sections on each side, centred at z 0 to 16 in steps of 4. AddScene repeats the mesh
    // every 20, which continues the same step: the next copy starts at 16 + 4.
    for (int i = 0; i < 5; ++i) {
        const float z = static_cast<float>(i) * 4.0f;
        parts.push_back({wall, Place({-20.0f, 3.0f, z}, 0.0f, {1.0f, 6.0f, 4.0f})});
        parts.push_back({wall, Place({20.0f, 3.0f, z}, 0.0f, {1.0f, 6.0f, 4.0f})});
    }
    return mesh::Combine(parts);
}

// Rebuilds the whole view from the frame number alone, taking 60 frames as one second whatever the
// real speed. Two runs therefore draw the same sequence, and a slow machine does not skip any of
// it. Each call produces 318 items and 10 lights.
void AddScene(SceneView& view, const Meshes& meshes, const ImageData& crateImage, int frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    // The view is reused from frame to frame, so without clearing, the items and lights would pile
    // up.
    view.items.clear();
    view.pointLights.clear();
    // The camera advances 2 units a second from z -8 and jumps back on reaching 32, every 1200
    // frames. Frame 600 is t = 10, which puts it at z 12.
    view.camera.position = {std::sin(t * 0.5f) * 6.0f, 1.7f, -8.0f + std::fmod(t * 2.0f, 40.0f)};
    const float yaw = std::sin(t * 0.3f) * 40.0f;
    // Pitch is applied first and yaw second, about the world's vertical, so the camera turns
    // without rolling.
    view.camera.rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(8.0f), glm::vec3(1, 0, 0));
    // The negative half of the sine is cut to zero, so the view rests at 60 degrees for half of
    // each cycle and narrows to 40 at the peak of the other half.
    view.camera.verticalFovDegrees = 60.0f - 20.0f * std::max(0.0f, std::sin(t)); // zooming in and out
    view.fog = {true, {0.55f, 0.6f, 0.68f}, 20.0f, 120.0f};

    Material ground;
    ground.colour = {0.4f, 0.45f, 0.38f, 1.0f};
    // The material takes the image by address, so the image has to outlive the drawing of the
    // view. Run keeps it for the whole loop.
    ground.texture = &crateImage;
    ground.uvScale = {40.0f, 60.0f};
    // Ground tiles and wall sections, as a level is cut up so that each piece meets few lights.
    ground.uvScale = {10.0f, 10.0f};
    // Forty tiles whose spacing, 10 by 20, equals their scale.
    for (int x = 0; x < 4; ++x) {
        for (int z = 0; z < 10; ++z) {
            view.items.push_back({meshes.box,
                                  Place({-15.0f + 10.0f * static_cast<float>(x), -0.5f,
                                         -10.0f + 20.0f * static_cast<float>(z)},
                                        0, {10, 1, 20}),
                                  ground});
        }
    }
    Material wall;
    wall.colour = {0.7f, 0.68f, 0.62f, 1.0f};
    for (int i = 0; i < 8; ++i) {
        view.items.push_back(
            {meshes.level, Place({0, 0, 20.0f * static_cast<float>(i)}, 0, glm::vec3(1.0f)), wall});
    }

    Material crate;
    crate.texture = &crateImage;
    Material metal;
    metal.colour = {0.5f, 0.55f, 0.6f, 1.0f};
    Material enemy;
    enemy.colour = {0.7f, 0.25f, 0.2f, 1.0f};
    Material lamp;
    lamp.colour = {1.0f, 0.9f, 0.6f, 1.0f};
    lamp.unlit = true;
    // The multipliers scatter the crates without a random generator, so they stand in the same
    // places in every frame. Crate 1 gets x = 37 % 34 - 17 = -14 and z = 53. As 53 and 150 share
    // no factor, no two of the 120 crates have the same z.
    for (int i = 0; i < 120; ++i) {
        const float x = static_cast<float>((i * 37) % 34) - 17.0f;
        const float z = static_cast<float>((i * 53) % 150);
        view.items.push_back(
            {meshes.box, Place({x, 0.5f, z}, static_cast<float>(i * 17), glm::vec3(1.0f)), crate});
    }
    // Even and odd pillars go to opposite sides, so neighbours on one side are 5 apart.
    for (int i = 0; i < 60; ++i) {
        view.items.push_back(
            {meshes.cylinder,
             Place({i % 2 == 0 ? -15.0f : 15.0f, 2.5f, static_cast<float>(i) * 2.5f}, 0, {1, 1, 1}), metal});
    }
    // These items move every frame. Adding i to the sine's argument puts each figure at a
    // different point of its swing, and the sphere uses the same x as its capsule so that it stays
    // above it.
    for (int i = 0; i < 40; ++i) {
        const float x = std::sin(t + static_cast<float>(i)) * 10.0f;
        view.items.push_back(
            {meshes.capsule,
             Place({x, 1.0f, 5.0f + static_cast<float>(i) * 3.5f}, t * 50.0f, glm::vec3(1.0f)), enemy});
        view.items.push_back({meshes.sphere,
                              Place({x, 1.9f, 5.0f + static_cast<float>(i) * 3.5f}, 0, glm::vec3(0.5f)),
                              enemy});
    }
    for (int i = 0; i < 10; ++i) {
        const glm::vec3 at{i % 2 == 0 ? -12.0f : 12.0f, 4.0f, static_cast<float>(i) * 15.0f};
        view.items.push_back({meshes.sphere, Place(at, 0, glm::vec3(0.4f)), lamp});
        // Swings between 0.4 and 1.0, so the value passed to the light runs from 0.8 to 2.0. The
        // offset of 2.1 per lamp keeps the lamps out of step.
        const float flicker = 0.7f + 0.3f * std::sin(t * 13.0f + static_cast<float>(i) * 2.1f);
        view.pointLights.push_back({at, {1.0f, 0.8f, 0.5f}, 2.0f * flicker, 12.0f});
    }
}

// Fills the list afresh with 50 quads and 20 texts, laid out for a canvas 1280 wide.
void AddHud(UiDrawList& ui, const ImageData& icon, int frame) {
    ui.Clear();
    ui.Add(UiQuad{{0, 0, 1280, 60}, {}, nullptr, {0, 0, 0, 0.5f}});
    // Eleven columns by four rows: quad 12 lands in column 1, row 1, at x 130, y 535.
    for (int i = 0; i < 44; ++i) {
        const float x = 20.0f + static_cast<float>(i % 11) * 110.0f;
        const float y = 480.0f + static_cast<float>(i / 11) * 55.0f;
        // Every fourth quad has the icon and the others have no texture, so the two kinds
        // alternate within the grid.
        ui.Add(UiQuad{{x, y, 90, 45},
                      {},
                      i % 4 == 0 ? &icon : nullptr,
                      {0.2f, 0.25f, 0.3f, 0.7f},
                      static_cast<float>(i % 3) * 5.0f});
    }
    for (int i = 0; i < 5; ++i) {
        ui.Add(UiQuad{{1100.0f, 100.0f + static_cast<float>(i) * 60.0f, 50, 50}, {}, &icon});
    }
    // Whole seconds counted down from five minutes. Frame 90 gives 300 - 1 = 299, shown as 4:59;
    // the added zero keeps two digits after the colon.
    const int seconds = 300 - frame / 60;
    // The texts change at different rates: the clock every 60 frames, health and ammunition every
    // frame, the kill count every 100.
    const std::string changing[] = {
        std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60),
        "Health " + std::to_string(100 - frame % 100),
        std::to_string(30 - frame % 30) + " / 90",
        "Killed " + std::to_string(frame / 100) + " / 12",
    };
    for (int i = 0; i < 4; ++i) {
        ui.Add(UiText{changing[i],
                      28.0f,
                      {1, 1, 1, 1},
                      {20.0f + static_cast<float>(i) * 300.0f, 10, 280, 40},
                      HorizontalAlign::Left,
                      VerticalAlign::Middle});
    }
    // These labels stay the same in every frame, in contrast to the four above. They repeat the
    // grid formula of the quads, so they sit on the first 16, and they come in four sizes from 18
    // to 24. Both formulas must change together.
    for (int i = 0; i < 16; ++i) {
        ui.Add(UiText{"Button " + std::to_string(i) + " \xE2\x89\xA5",
                      18.0f + static_cast<float>(i % 4) * 2.0f,
                      {0.9f, 0.95f, 0.6f, 1.0f},
                      {20.0f + static_cast<float>(i % 11) * 110.0f,
                       480.0f + static_cast<float>(i / 11) * 55.0f, 90, 45},
                      HorizontalAlign::Centre,
                      VerticalAlign::Middle});
    }
}

// Paints the texture in code, so the benchmark needs no image file. A dark border 8 pixels wide
// and a diagonal band surround a lighter pattern of 170 to 199, which stays within a byte. Pixels
// go in row by row, four bytes each.
ImageData Crate() {
    ImageData image;
    image.path = "Bench/Crate";
    image.width = image.height = 128;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const bool edge = x < 8 || y < 8 || x > 119 || y > 119 || std::abs(x - y) < 5;
            const auto v = static_cast<uint8_t>(edge ? 110 : 170 + (x * 7 + y * 3) % 30);
            image.rgba.insert(image.rgba.end(),
                              {v, static_cast<uint8_t>(v * 3 / 4), static_cast<uint8_t>(v / 2), 255});
        }
    }
    return image;
}

// Needs at least one frame, which main has checked, because the statistics index into the samples.
// Returns 1 when no renderer can be created.
int Run(int frames, int width, int height) {
    RendererSettings settings;
    settings.window.width = width;
    settings.window.height = height;
    // With v-sync on, the times would follow the display's refresh instead of the work of a frame.
    settings.window.vsync = false;
    std::string error;
    auto renderer = GlRenderer::Create(settings, error);
    if (!renderer) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        return 1;
    }
    const Meshes meshes{
        renderer->UploadMesh(mesh::Box(glm::vec3(1.0f))), renderer->UploadMesh(mesh::Sphere(0.5f, 12, 8)),
        renderer->UploadMesh(mesh::Capsule(0.4f, 1.8f, 12, 4)),
        renderer->UploadMesh(mesh::Cylinder(0.5f, 5.0f, 12)), renderer->UploadMesh(LevelShell())};
    const ImageData crate = Crate();
    SceneView view;
    UiDrawList ui;
    // The first frames are drawn but not counted, so that one-off start-up work does not distort
    // the figures. The frame number runs on, so counting begins with scene 30.
    constexpr int warmUp = 30;
    std::vector<double> seconds;
    seconds.reserve(static_cast<size_t>(frames));
    auto previous = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames + warmUp; ++frame) {
        AddScene(view, meshes, crate, frame);
        AddHud(ui, crate, frame);
        renderer->RenderFrame(view, ui, CanvasTransform::FitHeight(renderer->DrawableSize()));
        // A sample runs from the end of one frame to the end of the next, so it includes building
        // the scene and the HUD as well as rendering.
        const auto now = std::chrono::steady_clock::now();
        if (frame >= warmUp) {
            seconds.push_back(std::chrono::duration<double>(now - previous).count());
        }
        // Updated during the warm-up too; otherwise the first counted sample would contain all the
        // warm-up frames.
        previous = now;
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    // Times are sorted ascending, so the slow frames are at the end, and a high percentile of time
    // is a low one of frames per second. With 600 samples this is element 594, with five after it.
    const double slowest1 = seconds[std::min(seconds.size() - 1, seconds.size() * 99 / 100)];
    // The counts printed describe the last frame only; they are not averages over the run.
    const FrameStats& stats = renderer->LastFrameStats();
    const glm::ivec2 size = renderer->DrawableSize();
    std::printf("render_bench: %d frames at %dx%d, %zu draw items (%u drawn, %u outside the view), %u ui "
                "draw calls, %u ui quads\n",
                frames, size.x, size.y, view.items.size(), stats.sceneDrawCalls, stats.sceneItemsCulled,
                stats.uiDrawCalls, stats.uiQuads);
    std::printf("median %.1f fps (%.2f ms), 1st percentile %.1f fps (%.2f ms)\n", 1.0 / median, median * 1e3,
                1.0 / slowest1, slowest1 * 1e3);
    return 0;
}

} // namespace
} // namespace s30

int main(int argc, char** argv) {
    int frames = 600, width = 1280, height = 720;
    // Arguments are read as pairs of flag and value, hence the step of two.
    for (int i = 1; i + 1 < argc; i += 2) {
        int* target = std::strcmp(argv[i], "--frames") == 0   ? &frames
                      : std::strcmp(argv[i], "--width") == 0  ? &width
                      : std::strcmp(argv[i], "--height") == 0 ? &height
                                                              : nullptr;
        if (target == nullptr) {
            break;
        }
        *target = std::atoi(argv[i + 1]);
    }
    // The program name plus complete pairs makes an odd count, so an even one means a flag lacks
    // its value. Text that is not a number becomes 0 in atoi and is turned away here as well.
    if (argc % 2 == 0 || frames <= 0 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: render_bench [--frames N] [--width W] [--height H] (positive counts)\n");
        return 2;
    }
    return s30::Run(frames, width, height);
}
