#pragma once
#include <memory>

#include "platform/core/ClassWide.h"
#include "platform/render/ImageEffect.h"
#include "platform/ui/Sprite.h"

// The full-screen blood overlay on the player's camera: a blood picture laid over the frame,
// bent by a normal map, at a strength of 0..1 that eases towards its target every frame. The
// strength is shared by the whole game, so whatever reports damage needs no camera at hand.
class BloodScreenEffect : public engine::ImageEffect {
public:
    static constexpr engine::TypeName<BloodScreenEffect> kTypeName{"BloodScreenEffect"};

    static inline engine::ClassWide<float> ms_BloodAmount;
    static inline engine::ClassWide<float> ms_BloodFadeTargetAmount;

    float recoverToTargetAmountSpeed = 3;
    float editorTestBloodAmount = 0;
    float edgeSharpness = 1;
    float distortion = 0.2f;
    std::shared_ptr<const engine::Sprite> mainTexture;  // the blood picture
    std::shared_ptr<const engine::Sprite> bumpTexture;  // the normal map that bends it
    std::string bloodShader = "Castaway/BloodScreen";
    std::unique_ptr<engine::EffectMaterial> m_BloodMaterial;

    // Sets the current and the target strength to `bloodAmount` at once.
    static void ChangeBloodAmount(float bloodAmount);
    // Sets the strength the current one eases towards.
    static void FadeToTargetBloodAmount(float targetBloodAmount);

    void awake() override;
    void update() override;
    // Clamps the strength into 0..1 (stored back) and draws the frame through the blood material;
    // at strength 0 it draws nothing, and the frame goes to the screen unchanged.
    void onRenderImage(engine::RenderImage& image) override;

private:
    void buildMaterial();
};

// The generated blood picture (dark red at the edges, clear in the middle, alpha saying how far
// in the blood reaches) and its normal map, made once and shared; their pixels are drawn when they
// are first shown.
std::shared_ptr<const engine::Sprite> bloodPicture();
std::shared_ptr<const engine::Sprite> bloodNormalMap();
