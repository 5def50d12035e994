#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FrameScene;
class Text;

// What the interface pass made of one text in the last frame it drew.
struct DrawnText {
    const Text* text = nullptr;  // identity only: the frame is over
    int pixelSize = 0;           // the font size in pixels it was drawn at (after best fit)
    bool overflows = false;      // its lines are wider or taller than its rectangle
};

// A drawn frame's pixels: RGBA, rows from the top.
struct FramePixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// What the last frame cost the renderer.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;      // sent to the GPU (instances times triangles)
    int instances = 0;      // mesh objects drawn
    int culledObjects = 0;  // mesh objects left out by the frustum or the draw distance
    int uiQuads = 0;
    int postPasses = 0;
    double cpuMilliseconds = 0;  // building and submitting the frame
    // With pass profiling on (GlRenderer::setProfilePasses), each pass waits for the GPU so that
    // these say where the frame's time goes.
    double worldMilliseconds = 0;
    double postMilliseconds = 0;
    double interfaceMilliseconds = 0;
};

// Draws the running game: the 3D world from the main camera, the camera's image effects, then
// the interface canvases. It reads the scene graph and never changes game state (image effects
// keep their own drawing state). One renderer is installed for the running game.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws one frame of the current scenes.
    virtual void renderFrame() = 0;
    // Draws the current frame and writes it as a PNG; false with `error` set when it cannot.
    virtual bool writeScreenshot(const std::filesystem::path& file, std::string& error) = 0;
    virtual const FrameStats& lastFrame() const = 0;
    // Draws the current frame and hands over its pixels, with or without the texts of the
    // interface (the rest is drawn the same); false with `error` set when there are no pixels.
    virtual bool captureFrame(FramePixels& out, bool withTexts, std::string& error) {
        (void)out, (void)withTexts;
        error = "no pixels: the headless console draws none";
        return false;
    }
    // The texts of the last frame drawn, in drawing order.
    virtual std::vector<DrawnText> drawnTexts() const { return {}; }

    // The render phase's call, once a frame: draws this frame when its turn has come, one frame
    // in every `drawEvery` (each frame by default).
    void frameDue();
    // Draws one frame in `frames` from now on (1 or more; less counts as 1). A script that runs
    // a long road needs only the frames it looks at: screenshots draw their own frame anyway.
    void setDrawEvery(int frames);
    // The frames drawn by the render phase so far, screenshots not counted.
    uint64_t framesDrawn() const { return drawn_; }

    // The installed renderer, nullptr while none is (the console runs without one).
    static Renderer* current();
    // Installs `renderer` for the running game (nullptr removes it); returns the previous one.
    static std::unique_ptr<Renderer> install(std::unique_ptr<Renderer> renderer);

private:
    int drawEvery_ = 1;
    uint64_t due_ = 0;
    uint64_t drawn_ = 0;
};

// The renderer of a machine without a display: it gathers the frame as the window would draw it
// (culling, batching, image effects) and counts the draw calls, but draws no pixels.
class HeadlessRenderer : public Renderer {
public:
    HeadlessRenderer();
    ~HeadlessRenderer() override;
    void renderFrame() override;
    // Always false: there are no pixels to write.
    bool writeScreenshot(const std::filesystem::path& file, std::string& error) override;
    const FrameStats& lastFrame() const override { return stats_; }

private:
    FrameStats stats_;
    std::unique_ptr<FrameScene> scene_;  // kept from frame to frame
};

}  // namespace engine
