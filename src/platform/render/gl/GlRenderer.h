#pragma once
#include <epoxy/gl.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/GlTexture.h"

namespace engine {

class GlWindow;
class UiRenderer;
class WorldRenderer;
class FrameScene;
struct Sprite;
struct EffectMaterial;

// The desktop renderer on OpenGL 3.3: the world into an off-screen target at the quality level's
// render scale, the main camera's image effects as full-screen passes (the last one straight into
// the window), then the interface on top at the window's size. A world at the window's size with
// no effect to run is drawn straight into the window.
class GlRenderer : public Renderer {
public:
    // Builds the shaders and passes; on failure ok() is false and `error` says why.
    GlRenderer(GlWindow& window, const std::string& fontPath, std::string& error);
    ~GlRenderer() override;
    bool ok() const { return ok_; }

    void renderFrame() override;
    bool writeScreenshot(const std::filesystem::path& file, std::string& error) override;
    bool captureFrame(FramePixels& out, bool withTexts, std::string& error) override;
    std::vector<DrawnText> drawnTexts() const override;
    const FrameStats& lastFrame() const override { return stats_; }

    // Waits for the GPU after each pass and times it (FrameStats' pass times); slower, for measuring.
    void setProfilePasses(bool on) { profile_ = on; }

    // Draws over the interface, into the frame that screenshots see (the developer overlay); it gets
    // this frame's costs and the time since the previous frame in milliseconds.
    void setOverlay(std::function<void(const FrameStats&, double)> overlay) { overlay_ = std::move(overlay); }

private:
    struct Target {
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    class Image;
    void ensureTarget(Target& t, int width, int height, bool withDepth);
    void releaseTarget(Target& t);
    void runPass(const EffectMaterial& material, GLuint source);

    GlWindow& window_;
    bool ok_ = false;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<FrameScene> scene3d_;  // kept from frame to frame
    std::unique_ptr<UiRenderer> ui_;
    GlProgram copyProgram_, bloodProgram_;
    GLuint emptyVao_ = 0;
    Target scene_, effect_;
    SpriteTextures textures_;
    FrameStats stats_;
    bool profile_ = false;
    bool capture_ = false;
    std::vector<uint8_t> captured_;
    int capturedWidth_ = 0, capturedHeight_ = 0;
    std::string warnedShader_;
    std::function<void(const FrameStats&, double)> overlay_;
    std::chrono::steady_clock::time_point lastFrame_{};
};

}  // namespace engine
