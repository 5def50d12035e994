// The desktop client's steady frame takes nothing from the heap either: the game frame with the
// window's events read and the frame drawn, gathered and submitted by the OpenGL renderer, as the
// client's loop runs it (under a virtual X display with Mesa's software renderer). What the GL
// driver allocates inside its own calls is its business: the C++ allocations are counted.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/input/sdl/SdlInput.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/DevOverlay.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/GlWindow.h"
// Every operator new of this program is counted.
#define HEAP_COUNT_OPERATOR_NEW
#include "frame/SteadyPlay.h"

namespace {

class SteadyClientFrame : public SteadyPlay {
protected:
    static void SetUpTestSuite() {
        std::string error;
        engine::WindowOptions options;
        options.vsync = false;
        // Small, so that the software renderer draws the frames quickly; the frame's work is
        // the same at any size.
        options.width = 480;
        options.height = 270;
        window_ = engine::GlWindow::open(options, error).release();
        if (!window_) std::fprintf(stderr, "no window: %s\n", error.c_str());
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(window_, nullptr) << "the client frame needs a display (run it under xvfb-run)";
        std::string error;
        auto renderer = std::make_unique<engine::GlRenderer>(*window_, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                                             error);
        ASSERT_TRUE(renderer->ok()) << error;
        engine::GlRenderer* drawn = renderer.get();
        overlay_ = std::make_unique<engine::DevOverlay>(*window_);
        drawn->setOverlay([this](const engine::FrameStats& stats, double ms) { overlay_->draw(stats, ms); });
        engine::Renderer::install(std::move(renderer));
        // As the client's loop: the window's events read, then the frame, drawn at its end.
        engine.addSystem(engine::FramePhase::Input, [] { engine::pumpSdlEvents(*window_); });
        engine.addSystem(engine::FramePhase::Render, [drawn] { drawn->frameDue(); });
        SteadyPlay::SetUp();
    }
    void TearDown() override {
        SteadyPlay::TearDown();
        engine::Renderer::install(nullptr);
        overlay_.reset();
    }

    static inline engine::GlWindow* window_ = nullptr;
    std::unique_ptr<engine::DevOverlay> overlay_;
};

TEST_P(SteadyClientFrame, TakesNothingFromTheHeap) {
    ASSERT_TRUE(counterSeesTheHeap());

    // The start-up routines run, every list and pool grows to what the walk needs and the
    // renderer has made its shaders: a round to and fro. The next turns are measured.
    play(2 * kTurnEvery);
    ASSERT_GT(engine::Renderer::current()->framesDrawn(), 0u) << "no frame was drawn";
    travelled_ = 0;
    const uint64_t drawnBefore = engine::Renderer::current()->framesDrawn();
    EXPECT_EQ(play(GetParam().measured), 0u);
    EXPECT_EQ(engine::Renderer::current()->framesDrawn() - drawnBefore, static_cast<uint64_t>(GetParam().measured));
    if (GetParam().walking) {
        EXPECT_GT(travelled_, 5.0f) << "the player did not walk";
    }
}

INSTANTIATE_TEST_SUITE_P(Client, SteadyClientFrame,
                         ::testing::Values(Situation{"StandingStill", false, 6, 240},
                                           Situation{"Walking", true, 6, 2 * 240}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
