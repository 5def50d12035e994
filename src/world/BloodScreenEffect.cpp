/*
 * Eases the shared blood strength towards its target and draws the overlay with it. The static
 * setters touch only the class-wide values; update() moves the current one, and onRenderImage()
 * clamps it and passes it to the material.
 */
#include "world/BloodScreenEffect.h"

#include <algorithm>

#include "platform/core/Time.h"

void BloodScreenEffect::ChangeBloodAmount(float bloodAmount) {
    ms_BloodAmount = bloodAmount;
    // The target moves too, or update() would start easing back to the old one.
    ms_BloodFadeTargetAmount = bloodAmount;
}

void BloodScreenEffect::FadeToTargetBloodAmount(float targetBloodAmount) {
    ms_BloodFadeTargetAmount = targetBloodAmount;
}

void BloodScreenEffect::buildMaterial() {
    m_BloodMaterial = std::make_unique<engine::EffectMaterial>();
    m_BloodMaterial->shader = bloodShader;
    m_BloodMaterial->setTexture("_BumpMap", bumpTexture);
    m_BloodMaterial->setTexture("_BlendTex", mainTexture);
}

void BloodScreenEffect::awake() {
    if (!mainTexture) mainTexture = bloodPicture();
    if (!bumpTexture) bumpTexture = bloodNormalMap();
    buildMaterial();
}

void BloodScreenEffect::update() {
    // Capped at 1 so a long frame lands on the target instead of overshooting: at speed 3, 0.02 s
    // closes 6% of the gap and 0.5 s closes all of it.
    float t = std::clamp(engine::Time::deltaTime() * recoverToTargetAmountSpeed, 0.0f, 1.0f);
    ms_BloodAmount = ms_BloodAmount + (ms_BloodFadeTargetAmount - ms_BloodAmount) * t;
}

void BloodScreenEffect::onRenderImage(engine::RenderImage& image) {
    float strength;
    if (image.playing()) {
        ms_BloodAmount = std::clamp<float>(ms_BloodAmount, 0.0f, 1.0f);
        strength = ms_BloodAmount;
    } else {
        if (!m_BloodMaterial) buildMaterial();
        // Outside play the test value sets the strength, and the shared one stays untouched.
        editorTestBloodAmount = std::clamp(editorTestBloodAmount, 0.0f, 1.0f);
        strength = editorTestBloodAmount;
    }
    // Unhurt, the overlay leaves the picture as it is: no pass at all.
    if (strength <= 0) return;
    if (!m_BloodMaterial) buildMaterial();
    m_BloodMaterial->setFloat("_BlendAmount", strength);
    m_BloodMaterial->setFloat("_EdgeSharpness", edgeSharpness);
    m_BloodMaterial->setFloat("_Distortion", distortion);
    image.blit(*m_BloodMaterial);
}
