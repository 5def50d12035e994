/*
 * Holds the one installed renderer, paces how often the render phase draws, and implements the
 * renderer that only counts. The headless `renderFrame` runs the same gathering and image effects
 * a drawn frame needs, then fills its statistics from the resulting batches, effect passes and
 * interface list.
 */
#include "platform/render/Renderer.h"

#include <chrono>

#include "platform/render/FrameScene.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/PostEffects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

std::unique_ptr<Renderer>& installed() {
    static std::unique_ptr<Renderer> renderer;
    return renderer;
}

// Counts the passes image effects ask for.
class CountingImage : public RenderImage {
public:
    int passes = 0;
    void blit(const EffectMaterial&) override { ++passes; }
};

}  // namespace

Renderer* Renderer::current() {
    return installed().get();
}

// Ownership of the old renderer passes to the caller; ignoring the result destroys it.
std::unique_ptr<Renderer> Renderer::install(std::unique_ptr<Renderer> renderer) {
    std::unique_ptr<Renderer> previous = std::move(installed());
    installed() = std::move(renderer);
    return previous;
}

// The count is tested before it goes up, so the first call draws. With `drawEvery_` at 3, calls 0,
// 3 and 6 draw.
void Renderer::frameDue() {
    if (due_++ % static_cast<uint64_t>(drawEvery_) != 0) return;
    ++drawn_;
    renderFrame();
}

void Renderer::setDrawEvery(int frames) {
    // The lower bound also keeps the modulo in `frameDue` from dividing by zero. Resetting `due_`
    // makes the next call draw.
    drawEvery_ = frames < 1 ? 1 : frames;
    due_ = 0;
}

HeadlessRenderer::HeadlessRenderer() : scene_(std::make_unique<FrameScene>()) {}

// Defined here because destroying `scene_` needs the complete FrameScene, which the header only
// declares.
HeadlessRenderer::~HeadlessRenderer() = default;

void HeadlessRenderer::renderFrame() {
    auto begin = std::chrono::steady_clock::now();
    RenderQuality quality = RenderQuality::current();
    FrameScene& scene = *scene_;
    scene.collect(Screen::size().x / Screen::size().y, quality);
    stats_ = {};
    for (const auto* list : {&scene.opaque, &scene.transparent})
        for (const DrawBatch* b : *list) {
            ++stats_.drawCalls;
            // A 12-triangle mesh with 50 instances adds 600 triangles but a single draw call.
            stats_.triangles += b->mesh->triangleCount() * static_cast<int>(b->instances.size());
        }
    stats_.instances = scene.instanceCount();
    stats_.culledObjects = scene.culledObjects;
    CountingImage image;
    runImageEffects(image);
    stats_.postPasses = image.passes;
    // Each blit is a full-screen draw, so it counts as a draw call too; interface quads are
    // reported only in `uiQuads`.
    stats_.drawCalls += image.passes;
    stats_.uiQuads = static_cast<int>(Canvas::drawList().size());
    stats_.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

bool HeadlessRenderer::writeScreenshot(const std::filesystem::path&, std::string& error) {
    error = "screenshot needs the desktop client's window; the headless console draws no pixels";
    return false;
}

}  // namespace engine
