/*
 * Draws a whole frame: the 3D world, the camera's image effects, the interface, an optional
 * overlay, then the presentation. Effects are recorded before the world is drawn, because their
 * number and the render scale decide whether the world goes straight into the window or into an
 * off-screen target. With several effects, two targets take turns as source and destination.
 * Captures and screenshots run this same path and read the window's pixels back just before it is
 * presented.
 */
#include "platform/render/gl/GlRenderer.h"

#include <stb_image_write.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/FrameScene.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/PostEffects.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/UiRenderer.h"
#include "platform/render/gl/WorldRenderer.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

const char* kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
out vec4 outColor;
void main() { outColor = vec4(texture(_MainTex, vUv).rgb, 1.0); }
)";

// The blood overlay: the normal map bends the frame behind the blood, the blood picture's alpha
// says how far in from the edges the blood reaches, and the strength pushes it inwards.
const char* kBloodFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _BlendTex;
uniform sampler2D _BumpMap;
uniform float _BlendAmount;
uniform float _EdgeSharpness;
uniform float _Distortion;
out vec4 outColor;
void main() {
    float amount = clamp(_BlendAmount, 0.0, 1.0);
    if (amount <= 0.0) {
        // Unhurt: a plain copy (the effect itself draws no pass at strength 0).
        outColor = vec4(texture(_MainTex, vUv).rgb, 1.0);
        return;
    }
    vec2 pictureUv = vec2(vUv.x, 1.0 - vUv.y);
    vec2 bend = texture(_BumpMap, pictureUv).xy * 2.0 - 1.0;
    vec4 blood = texture(_BlendTex, pictureUv);
    float reach = clamp((blood.a - (1.0 - amount)) * max(_EdgeSharpness, 0.01) * 3.0, 0.0, 1.0);
    vec2 uv = vUv + bend * _Distortion * 0.05 * reach;
    vec3 frame = texture(_MainTex, uv).rgb;
    frame *= mix(vec3(1.0), vec3(1.0, 0.72, 0.72), amount * 0.55);
    outColor = vec4(mix(frame, blood.rgb, reach * 0.92), 1.0);
}
)";

}  // namespace

// The frame as an image effect sees it: each blit is kept, then run in order, each pass reading the
// previous one's picture; the last pass draws straight into the window at its full size.
class GlRenderer::Image : public RenderImage {
public:
    // Stores a copy of the material, since the world it will be applied to has not been drawn yet
    // when the effects are asked.
    void blit(const EffectMaterial& material) override { passes.push_back(material); }
    std::vector<EffectMaterial> passes;
};

// Draws one effect over the framebuffer and viewport the caller has bound, with the picture
// `source` on texture unit 0. Depth test, culling and blending must already be off.
void GlRenderer::runPass(const EffectMaterial& material, GLuint source) {
    const GlProgram* program = material.shader == "Castaway/BloodScreen" ? &bloodProgram_ : &copyProgram_;
    // Remembers the last unknown name, so an effect that repeats it frame after frame is logged
    // once.
    if (program == &copyProgram_ && material.shader != "Castaway/Copy" && warnedShader_ != material.shader) {
        Log::warning("unknown post shader \"" + material.shader + "\"; the frame is copied unchanged");
        warnedShader_ = material.shader;
    }
    program->use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source);
    glUniform1i(program->uniform("_MainTex"), 0);
    // Unit 0 holds the frame, so the material's own textures start at unit 1. A name the program
    // does not declare has location -1, which glUniform calls ignore; a material with extra values
    // can therefore still run through the copy program.
    int unit = 1;
    for (const auto& [name, sprite] : material.textures) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures_.get(sprite, false));
        glUniform1i(program->uniform(name.c_str()), unit);
        ++unit;
    }
    for (const auto& [name, value] : material.floats) glUniform1f(program->uniform(name.c_str()), value);
    glActiveTexture(GL_TEXTURE0);
    // The core profile refuses to draw without a bound vertex array, even though the vertex shader
    // takes its corners from gl_VertexID.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Each stage is built only while `error` is empty, so the first failure is the one reported. After
// a failure in the world renderer ui_ stays null, and renderFrame() must not be called.
GlRenderer::GlRenderer(GlWindow& window, const std::string& fontPath, std::string& error)
    : window_(window), scene3d_(std::make_unique<FrameScene>()) {
    world_ = std::make_unique<WorldRenderer>(error);
    if (error.empty()) ui_ = std::make_unique<UiRenderer>(fontPath, error);
    if (error.empty()) copyProgram_ = GlProgram(kFullScreenTriangleVertex, kCopyFragment, error);
    if (error.empty()) bloodProgram_ = GlProgram(kFullScreenTriangleVertex, kBloodFragment, error);
    glGenVertexArrays(1, &emptyVao_);
    ok_ = error.empty();
}

// The GL context must still be current, here and for the members destroyed afterwards.
GlRenderer::~GlRenderer() {
    releaseTarget(scene_);
    releaseTarget(effect_);
    glDeleteVertexArrays(1, &emptyVao_);
}

// Zero names are skipped and the struct is cleared at the end, so releasing twice does nothing and
// ensureTarget() sees that there is no target.
void GlRenderer::releaseTarget(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = {};
}

// Keeps a target whose size still fits and rebuilds it otherwise. `withDepth` is not compared:
// renderFrame() asks for scene_ with depth first, so the later request without depth at the same
// size finds it ready and leaves its depth buffer alone. A rebuild leaves the new framebuffer
// bound, so callers bind their own target afterwards.
void GlRenderer::ensureTarget(Target& t, int width, int height, bool withDepth) {
    if (t.fbo && t.width == width && t.height == height) return;
    releaseTarget(t);
    t.width = width;
    t.height = height;
    t.color = createRgbaTexture(width, height, nullptr, false);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::error("an off-screen render target is incomplete");
}

void GlRenderer::renderFrame() {
    auto begin = std::chrono::steady_clock::now();
    // A window with no area counts as 1 by 1, which keeps the aspect ratio below from dividing by
    // zero and the targets from being empty.
    int w = std::max(1, window_.width()), h = std::max(1, window_.height());
    Screen::setSize(w, h);
    RenderQuality quality = RenderQuality::current();
    // Rounded to the nearest pixel and kept at 1 or more: a width of 1366 at scale 0.75 is 1024.5
    // and becomes 1025.
    int sw = std::max(1, static_cast<int>(std::lround(w * quality.renderScale)));
    int sh = std::max(1, static_cast<int>(std::lround(h * quality.renderScale)));
    stats_ = {};
    // The camera's effects say first what they make of the frame: with none, a world drawn at the
    // window's size goes straight into the window.
    Image image;
    runImageEffects(image);
    const bool straight = image.passes.empty() && sw == w && sh == h;
    if (!straight) ensureTarget(scene_, sw, sh, true);

    const RenderSettings& s = RenderSettings::current();
    glBindFramebuffer(GL_FRAMEBUFFER, straight ? 0 : scene_.fbo);
    glViewport(0, 0, sw, sh);
    glClearColor(s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    FrameScene& scene = *scene3d_;
    // The aspect ratio comes from the window rather than the scaled target, so rounding in the
    // target's size does not stretch the picture.
    scene.collect(static_cast<float>(w) / h, quality);
    stats_.culledObjects = scene.culledObjects;
    world_->draw(scene, quality, static_cast<float>(Time::unscaledTime()), stats_);
    auto mark = begin;
    // Stores the time since the previous lap; the first one runs from the start of the frame.
    // glFinish waits for the GPU so that its work is counted, and because that stalls the frame it
    // is done only while profiling.
    auto lap = [&](double& into) {
        if (!profile_) return;
        glFinish();
        auto now = std::chrono::steady_clock::now();
        into = std::chrono::duration<double, std::milli>(now - mark).count();
        mark = now;
    };
    lap(stats_.worldMilliseconds);

    // The passes must replace every pixel. With the depth test left on, a triangle drawn into
    // scene_ would be tested against the world's depth still attached there.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    Target* source = &scene_;
    // Three passes go scene_ to effect_, effect_ to scene_, then scene_ to the window. Source and
    // destination always differ, because reading a texture while drawing into it is undefined in
    // GL.
    for (size_t i = 0; i < image.passes.size(); ++i) {
        bool last = i + 1 == image.passes.size();
        Target* target = nullptr;
        if (!last) {
            ensureTarget(source == &scene_ ? effect_ : scene_, sw, sh, false);
            target = source == &scene_ ? &effect_ : &scene_;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target ? target->fbo : 0);
        glViewport(0, 0, target ? sw : w, target ? sh : h);
        runPass(image.passes[i], source->color);
        if (target) source = target;
    }
    // With no effect to carry a scaled world into the window, a filtered blit stretches it to the
    // full size. It is not counted as a post pass.
    if (image.passes.empty() && !straight) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, sw, sh, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    lap(stats_.postMilliseconds);
    stats_.postPasses = static_cast<int>(image.passes.size());
    stats_.drawCalls += stats_.postPasses;

    // The interface on top, at the window's size.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    stats_.drawCalls += ui_->draw(w, h);
    stats_.uiQuads = ui_->quadsLastFrame();
    lap(stats_.interfaceMilliseconds);
    // Taken before the overlay and the presentation, so neither is included; while profiling, the
    // glFinish waits are.
    stats_.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    // A clock value of zero marks the first frame, which has no predecessor and reports 0 ms.
    double sinceLast = lastFrame_.time_since_epoch().count() == 0
                           ? 0
                           : std::chrono::duration<double, std::milli>(begin - lastFrame_).count();
    lastFrame_ = begin;
    if (overlay_) overlay_(stats_, sinceLast);
    // Read after the overlay has drawn, so its output is in the picture, and before present(),
    // since the back buffer's contents are undefined after a swap.
    if (capture_) {
        captured_.assign(static_cast<size_t>(w) * h * 4, 0);
        capturedWidth_ = w;
        capturedHeight_ = h;
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, captured_.data());
    }
    window_.present();
}

// Renders and presents one complete extra frame with the capture flag set, then restores the flag
// and the text drawing for ordinary frames.
bool GlRenderer::captureFrame(FramePixels& out, bool withTexts, std::string&) {
    capture_ = true;
    ui_->setDrawTexts(withTexts);
    renderFrame();
    ui_->setDrawTexts(true);
    capture_ = false;
    const int w = capturedWidth_, h = capturedHeight_;
    std::vector<uint8_t> pixels = std::move(captured_);
    // The window's alpha is whatever blending left there, so it is set to opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // GL rows run bottom-up.
    out.width = w;
    out.height = h;
    out.rgba.resize(pixels.size());
    const size_t row = static_cast<size_t>(w) * 4;
    // Rows are copied in reverse order: with a height of 3, GL row 0 becomes row 2 of the result.
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    out.rgba.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row));
    return true;
}

std::vector<DrawnText> GlRenderer::drawnTexts() const {
    return ui_->drawnTexts();
}

bool GlRenderer::writeScreenshot(const std::filesystem::path& file, std::string& error) {
    FramePixels frame;
    if (!captureFrame(frame, true, error)) return false;
    const int w = frame.width, h = frame.height;
    const size_t row = static_cast<size_t>(w) * 4;
    // The last argument is the distance between rows in bytes, width times 4. A return of 0 means
    // the file was not written.
    if (!stbi_write_png(file.string().c_str(), w, h, 4, frame.rgba.data(), static_cast<int>(row))) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
