/*
 * Builds the tutorial scene: camera, event system, ads object, an empty environment root and a
 * canvas with a text line and a loading screen. The handler is created last and given the parts it
 * drives; their text and progress are left for it to set.
 */
#include "ads/InitializeAds.h"
#include "content/scenes/GamePlayLayout.h"
#include "content/scenes/GamePlayScenes.h"
#include "content/scenes/UiKit.h"
#include "gameplay/TutorialSceneHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"

namespace ui = ui_kit;

using engine::Color;
using engine::GameObject;

void buildTutorialScene(engine::Scene&) {
    const GamePlayLayout layout = loadGamePlayLayout();
    GameObject* camera = GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
    GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
    GameObject::create("InitializeAds")->addComponent<InitializeAds>();
    GameObject* env = GameObject::create("Environment");

    GameObject* canvas = ui::canvas("Canvas", layout, 0);
    ui::paint(ui::stretched("Backdrop", canvas), Color{0.1f, 0.3f, 0.4f, 1});
    engine::Text* names =
        ui::label("Descriptions", canvas, "", layout.titleFontSize * 2, {0, 0}, {layout.referenceWidth, 160});

    GameObject* loading = ui::stretched("LoadingImage", canvas);
    engine::Image* picture = ui::paint(loading, Color::white());
    // The bar's centre is 80 units above the bottom edge: for a reference height of 1080, -540 +
    // 80 = -460.
    GameObject* bar = ui::rect("Bar", loading, {0, -layout.referenceHeight / 2 + 80},
                               {layout.loadingBarWidth, layout.loadingBarHeight});
    ui::paint(bar, Color{0, 0, 0, 0.6f});
    engine::Image* fill = ui::gauge("Fill", bar, {0, 0}, {layout.loadingBarWidth, layout.loadingBarHeight},
                                    Color{0.95f, 0.75f, 0.2f, 1}, engine::Image::FillMethod::Horizontal);
    // `ui::gauge` returns a full gauge, so it has to be emptied for loading progress.
    fill->setFillAmount(0);
    loading->setActive(false);

    GameObject* host = GameObject::create("TutorialSceneHandler");
    auto* handler = host->addComponent<TutorialSceneHandler>();
    handler->Descripatons = names;
    handler->Env = env;
    // The handler gets the image component, whose object is inactive at this point.
    handler->LoadingImage = picture;
    handler->LoadingFill = fill;
}
