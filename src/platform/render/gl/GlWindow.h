#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// How the desktop window opens.
struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::string title = "Castaway";
};

// The game's window with its OpenGL 3.3 core context (SDL2, functions loaded by libepoxy).
class GlWindow {
public:
    // Opens the window; nullptr with `error` set when there is no display or no OpenGL 3.3.
    static std::unique_ptr<GlWindow> open(const WindowOptions& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Shows the frame drawn into the default framebuffer.
    void present();
    // Fills the screen, or goes back to a window of the size it had before (the size it opened
    // with when it opened filling the screen).
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // Shows `text` in a message box over the window until the player closes it.
    void showMessage(const std::string& title, const std::string& text);
    // The drawable size in pixels.
    int width() const;
    int height() const;
    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    int windowedWidth_ = 0, windowedHeight_ = 0;
};

}  // namespace engine
