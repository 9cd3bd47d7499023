/*
 * Creates an SDL window with its GL context and ties the lifetime of both to one Window object.
 * Open works in a fixed order: hints, video subsystem, GL attributes, window, context, version
 * check, vsync. A failure at any of the checked steps releases what was already acquired and
 * returns null with the error text set.
 */
#include "platform/render/Window.h"

#include "platform/render/GlHeaders.h"
#include <SDL.h>

namespace s30 {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    // Set before the video subsystem starts, so the first touch is not also a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video (no display?): ") + SDL_GetError();
        return nullptr;
    }
    const bool es = settings.api == GlApi::Es30;
    // SDL reads these attributes when the window and context are created, so they must all be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn straight into the window, depth-tested (a smaller 3D view below a render
    // scale of 1 has a depth buffer of its own).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (settings.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    const int width = settings.width > 0 ? settings.width : 1280;
    const int height = settings.height > 0 ? settings.height : 720;
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) {
        // The error text is copied before the clean-up, whose own SDL calls could replace it.
        error = std::string("cannot create a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = std::string("cannot create an ") + (es ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                " context: " + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here the Window owns both handles, so the early return below releases them through the
    // destructor.
    std::unique_ptr<Window> result(new Window(window, context, settings.api));
#ifndef __EMSCRIPTEN__
    // Epoxy reports ten times the major version plus the minor, so 3.3 is 33. It asks the current
    // context, which SDL_GL_CreateContext has just made current.
    if (!es && epoxy_gl_version() < 33) {
        error = "the OpenGL driver offers version " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10) + "; 3.3 is needed";
        return nullptr;
    }
#endif
    // The result is ignored: a refused swap interval does not stop the window from opening.
    result->SetVsync(settings.vsync);
    return result;
}

Window::~Window() {
    // Reverse order of creation: the context goes before its window, and the video subsystem last.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0};
    // Size in pixels, which on a high-DPI display can exceed the window size that was asked for.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

bool Window::SetVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Window::SetFullscreen(bool on) {
    SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::Fullscreen() const {
    // SDL's desktop fullscreen flag includes this bit, so the test holds for either fullscreen
    // mode.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

std::string Window::RendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

} // namespace s30
