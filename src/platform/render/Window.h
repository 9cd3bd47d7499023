#pragma once
// The game window and its OpenGL context. Opening it initialises SDL's video subsystem (closing
// releases it again, so other kits may keep their own subsystems), creates a resizable window
// with an OpenGL 3.3 core context (or OpenGL ES 3.0, the phones' API) and loads GL through
// libepoxy. Touches are not turned into mouse events nor the mouse into touches: the input kit
// handles each source itself. Events are left for the input kit to poll.
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace s30 {

enum class GlApi { Core33, Es30 };

struct WindowSettings {
    std::string title = "Strike30";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool hidden = false; // for off-screen checks that still need a context
#ifdef __EMSCRIPTEN__
    GlApi api = GlApi::Es30; // the browser offers WebGL 2 only
#else
    GlApi api = GlApi::Core33;
#endif
};

class Window {
public:
    // Nullptr with error set when no window can be made (no display, no GL 3.3).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* SdlWindow() const { return window; }
    GlApi Api() const { return api; }
    glm::ivec2 DrawableSize() const;
    // The driver's GL_RENDERER string (for example "llvmpipe (LLVM 15.0.6, 256 bits)").
    std::string RendererName() const;
    // False when the driver refuses the swap interval; the old setting stays.
    bool SetVsync(bool on);
    void SetFullscreen(bool on);
    bool Fullscreen() const;
    void Present();

private:
    Window(SDL_Window* window, void* context, GlApi api) : window(window), context(context), api(api) {}

    SDL_Window* window;
    void* context; // SDL_GLContext
    GlApi api;
};

} // namespace s30
