#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/data/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// Sizes and link targets of the privacy screen and the main menu, read from
// data/frontend/FrontEndLayout.json. Canvas units are those of the reference resolution.
struct FrontEndLayout {
    float referenceWidth = 1280;
    float referenceHeight = 720;
    float buttonWidth = 320;
    float buttonHeight = 72;
    float buttonSpacing = 18;
    float dialogWidth = 780;
    float dialogHeight = 480;
    float sliderWidth = 300;
    float sliderHeight = 36;
    float loadingBarWidth = 900;
    float loadingBarHeight = 26;
    float loadingBarY = 90;
    int titleFontSize = 44;
    int labelFontSize = 26;
    int bodyFontSize = 22;
    float wheelSize = 260;
    std::string privacyLink;
    std::string termsLink;
    std::string moreGamesLink;
};
ENGINE_JSON_FIELDS(FrontEndLayout, referenceWidth, referenceHeight, buttonWidth, buttonHeight, buttonSpacing,
                   dialogWidth, dialogHeight, sliderWidth, sliderHeight, loadingBarWidth, loadingBarHeight,
                   loadingBarY, titleFontSize, labelFontSize, bodyFontSize, wheelSize, privacyLink, termsLink,
                   moreGamesLink)

// Returns the front-end layout from its data file; the built-in defaults (logged) when the file is
// missing or damaged.
FrontEndLayout loadFrontEndLayout();

// Adds the app's sound manager, with its clips, to the scene being built unless one already runs
// (it keeps its object across scene loads).
void ensureSoundManager();

// Adds the objects every front-end scene has: a main camera, an event system and the object that
// makes sure the ad controller exists. Returns the camera.
engine::GameObject* addSceneServices();
