/*
 * Opens an SDL2 window with an OpenGL 3.3 core context and looks after its size, full-screen state
 * and buffer swap. open() is a chain of steps that fill the error text and return nullptr on
 * failure: video driver, window, context, version check. Once the GlWindow object exists, its
 * destructor undoes the steps that have succeeded. width() and height() answer in pixels, while
 * the remembered windowed size is in SDL's window units.
 */
#include "platform/render/gl/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "platform/core/Log.h"

namespace engine {

std::unique_ptr<GlWindow> GlWindow::open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // With no display to reach SDL falls back on drivers that show nothing; only one asked for by
    // name (SDL_VIDEODRIVER) is taken.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        const char* x = SDL_getenv("DISPLAY");
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        error = std::string("no usable display (") + (x && *x ? "DISPLAY=" + std::string(x) : std::string()) +
                (x && *x && wayland && *wayland ? ", " : "") +
                (wayland && *wayland ? "WAYLAND_DISPLAY=" + std::string(wayland) : std::string()) +
                " cannot be reached)";
        // All of SDL, so that what its probing of the desktop's services set up goes too.
        SDL_Quit();
        return nullptr;
    }
    // SDL reads these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // From here on an early return destroys the object, which frees what exists so far and shuts
    // the subsystems down. The error text is therefore filled before the return, while SDL's
    // message is still the one for this failure.
    std::unique_ptr<GlWindow> w(new GlWindow());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->fullscreen_ = options.fullscreen;
    // Kept even when opening full screen, so that leaving full screen later has a size to go back
    // to.
    w->windowedWidth_ = options.width;
    w->windowedHeight_ = options.height;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("OpenGL 3.3 is not available: ") + SDL_GetError();
        return nullptr;
    }
    // The version is ten times the major number plus the minor, so 33 means 3.3 and a driver at
    // 2.1 reports 21. It can be asked only now, as it needs a current context.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not available (the driver offers " + std::to_string(epoxy_gl_version() / 10) +
                "." + std::to_string(epoxy_gl_version() % 10) + ")";
        return nullptr;
    }
    // Missing vsync is not fatal, and it is logged only if it was asked for.
    if (SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0 && options.vsync)
        Log::info("vsync is not available; frames are not synchronised with the display");
    Log::info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return w;
}

GlWindow::~GlWindow() {
    // The context goes before the window it was made for, and the video subsystem last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_);
}

void GlWindow::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    // The size must be read before the switch, since afterwards it would be that of the screen.
    if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    // On failure the flag keeps its old value, so a later call with the same argument tries again.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    fullscreen_ = on;
    // Not every window system gives the window its old size back by itself.
    if (!on && windowedWidth_ > 0 && windowedHeight_ > 0)
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

int GlWindow::width() const {
    int w = 0, h = 0;
    // With high-DPI windows the drawable can be larger than the window: at a scale of 2, a window
    // 1280 units wide has 2560 pixels.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GlWindow::showMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window_);
}

}  // namespace engine
