/*
 * Checks a full-screen blood overlay by calling its onRenderImage directly with an image that
 * records the materials it receives. Frames move the strength towards its target, while drawing
 * clamps the strength and passes it on as _BlendAmount. The strength is static and outlives a
 * test, so the fixture sets it to 0 both before and after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "world/BloodScreenEffect.h"

namespace {

// Keeps what the effect hands the renderer.
class RecordingImage : public engine::RenderImage {
public:
    explicit RecordingImage(bool playing = true) : playing_(playing) {}
    // Stores a copy, so a test can inspect the values as they were at the moment of drawing.
    void blit(const engine::EffectMaterial& material) override { blits.push_back(material); }
    bool playing() const override { return playing_; }
    std::vector<engine::EffectMaterial> blits;

private:
    bool playing_;
};

class BloodScreenTest : public ::testing::Test {
protected:
    BloodScreenTest() {
        BloodScreenEffect::ChangeBloodAmount(0);
        effect = engine::GameObject::create("Camera")->addComponent<BloodScreenEffect>();
        engine.runFrames(1, 60);
    }
    ~BloodScreenTest() override { BloodScreenEffect::ChangeBloodAmount(0); }
    engine::Engine engine;
    BloodScreenEffect* effect = nullptr;
};

TEST_F(BloodScreenTest, WakingBuildsTheMaterialWithThePictureAndNormalMap) {
    ASSERT_NE(effect->m_BloodMaterial, nullptr);
    EXPECT_EQ(effect->m_BloodMaterial->shader, "Castaway/BloodScreen");
    EXPECT_TRUE(effect->m_BloodMaterial->hasTexture("_BlendTex"));
    EXPECT_TRUE(effect->m_BloodMaterial->hasTexture("_BumpMap"));
    // The picture is clear in the middle and bloody at the rim.
    const engine::Sprite& blood = *effect->mainTexture;
    EXPECT_LT(blood.pixel(blood.width / 2, blood.height / 2).a, 0.05f);
    EXPECT_GT(blood.pixel(2, 2).a, 0.9f);
}

TEST_F(BloodScreenTest, FullStrengthShowsAtOnceAndStays) {
    BloodScreenEffect::ChangeBloodAmount(1);
    // Half a second passes to show that the target was set along with the strength. Had the target
    // stayed at 0, the 5 percent fade would have left about 0.21.
    engine.runFrames(30, 60);
    RecordingImage image;
    effect->onRenderImage(image);
    ASSERT_EQ(image.blits.size(), 1u);
    EXPECT_FLOAT_EQ(image.blits[0].getFloat("_BlendAmount"), 1);
    EXPECT_FLOAT_EQ(image.blits[0].getFloat("_EdgeSharpness"), 1);
    EXPECT_FLOAT_EQ(image.blits[0].getFloat("_Distortion"), 0.2f);
}

TEST_F(BloodScreenTest, FadingToZeroTakesFivePercentOfWhatIsLeftEachFrame) {
    BloodScreenEffect::ChangeBloodAmount(1);
    BloodScreenEffect::FadeToTargetBloodAmount(0);
    // The expected values run 0.95, 0.9025, 0.857 and so on, reaching about 0.599 after ten
    // frames.
    float expected = 1;
    for (int frame = 0; frame < 10; ++frame) {
        engine.runFrames(1, 60);
        expected *= 0.95f;
        EXPECT_NEAR(BloodScreenEffect::ms_BloodAmount, expected, 1e-4f) << "frame " << frame;
    }
    // The fade is geometric, so the steps keep shrinking and the check asks for a tiny remainder
    // instead of exactly 0.
    engine.runFrames(600, 60);
    EXPECT_LT(BloodScreenEffect::ms_BloodAmount, 1e-6f);
}

TEST_F(BloodScreenTest, DrawingClampsTheStrengthAndStoresItBack) {
    struct Case {
        float set, drawn;
    };
    for (Case k : {Case{3, 1}, Case{-0.5f, 0}, Case{0.4f, 0.4f}}) {
        // No frame runs between setting and drawing, so a fade cannot account for a changed value.
        BloodScreenEffect::ChangeBloodAmount(k.set);
        RecordingImage image;
        effect->onRenderImage(image);
        if (k.drawn > 0) {
            EXPECT_FLOAT_EQ(image.blits.at(0).getFloat("_BlendAmount"), k.drawn) << k.set;
        } else {
            // -0.5 is clamped to 0, and strength 0 draws nothing, so there is no recorded material
            // to read.
            EXPECT_TRUE(image.blits.empty()) << k.set;
        }
        EXPECT_FLOAT_EQ(BloodScreenEffect::ms_BloodAmount, k.drawn) << k.set;
    }
}

TEST_F(BloodScreenTest, OutsidePlayThePreviewStrengthIsDrawnAndClamped) {
    BloodScreenEffect::ChangeBloodAmount(0.9f);
    // With the material dropped, the draw has to build it again. The texture check below confirms
    // that the new one is complete enough to blend the picture.
    effect->m_BloodMaterial.reset();
    // The preview strength is separate from the static one: 7 is clamped to 1 and written back
    // here, while the 0.9 set above must remain untouched.
    effect->editorTestBloodAmount = 7;
    RecordingImage image(false);
    effect->onRenderImage(image);
    ASSERT_EQ(image.blits.size(), 1u);
    EXPECT_FLOAT_EQ(image.blits[0].getFloat("_BlendAmount"), 1);
    EXPECT_FLOAT_EQ(effect->editorTestBloodAmount, 1);
    EXPECT_TRUE(image.blits[0].hasTexture("_BlendTex"));
    EXPECT_FLOAT_EQ(BloodScreenEffect::ms_BloodAmount, 0.9f);
}

// Unhurt, the overlay would leave every pixel as it is: the renderer is spared the pass, and the
// first blood of a fade in is drawn again.
TEST_F(BloodScreenTest, AtStrengthZeroNoPassIsDrawnAndTheFirstBloodIs) {
    RecordingImage unhurt;
    effect->onRenderImage(unhurt);
    EXPECT_TRUE(unhurt.blits.empty());
    BloodScreenEffect::FadeToTargetBloodAmount(1);
    // A single frame of fading already lifts the strength above 0, which is enough for the pass to
    // be drawn.
    engine.runFrames(1, 60);
    // A second recorder keeps the count of one limited to this draw.
    RecordingImage hurt;
    effect->onRenderImage(hurt);
    ASSERT_EQ(hurt.blits.size(), 1u);
    EXPECT_GT(hurt.blits[0].getFloat("_BlendAmount"), 0);
}

}  // namespace
