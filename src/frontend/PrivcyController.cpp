/*
 * Holds the app at the terms dialog until an acceptance is stored, then loads the main menu.
 * start() looks for the stored key: if it is there, the LoadingFun routine begins at once,
 * otherwise the dialog is shown and nothing more happens until Privcy() is called. Privcy() stores
 * the key and starts the same routine, so both ways end in one timed scene load.
 */
#include "frontend/PrivcyController.h"

#include "ads/OfferInterstitial.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/packages/device/Application.h"
#include "platform/packages/device/Cursor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "services/MenuSupport.h"

const engine::ClassOperations<PrivcyController>& PrivcyController::classOperations() {
    using Ops = engine::ClassOperations<PrivcyController>;
    static const Ops ops{
        Ops::op("Privcy", &PrivcyController::Privcy),
        Ops::op("OpenLink", &PrivcyController::OpenLink),
        Ops::op("LoadingFun", &PrivcyController::LoadingFun),
    };
    return ops;
}

PrivcyController::PrivcyController() {
    bindOperations(classOperations());
    registerObjectField("PrivcyDlg", [this] { return std::vector<engine::GameObject*>{PrivcyDlg.get()}; });
    registerObjectField("Loading", [this] { return std::vector<engine::GameObject*>{Loading.get()}; });
}

void PrivcyController::start() {
    engine::Cursor::release();
    // This screen has five loading pictures to choose from.
    const std::string picture = "Loading/" + std::to_string(engine::Random::range(1, 6));
    if (engine::Image* image = Loading ? Loading->getComponent<engine::Image>() : nullptr) {
        // A picture that fails to load leaves the image with the sprite it already had.
        if (auto sprite = engine::Sprite::load(picture)) image->sprite = std::move(sprite);
    }
    // Any stored value counts as accepted, because the text itself is not compared.
    if (!keys::privcy.exists()) {
        setShown(PrivcyDlg, true);
        return;
    }
    setShown(PrivcyDlg, false);
    startRoutine(LoadingFun("MainMenu"));
}

void PrivcyController::Privcy() {
    playClickSound();
    keys::privcy.set("Yes");
    setShown(PrivcyDlg, false);
    startRoutine(LoadingFun("MainMenu"));
}

void PrivcyController::OpenLink(const std::string& Linkk) {
    playClickSound();
    engine::Application::openURL(Linkk);
}

// SceneName is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the first co_await.
engine::Routine PrivcyController::LoadingFun(std::string SceneName) {
    setShown(Loading, true);
    co_await engine::seconds(0.75);
    offerInterstitial();
    co_await engine::seconds(1.5);
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::loadSceneAsync(SceneName);
    // Without a load operation the routine ends here and the loading picture stays up.
    if (!load) co_return;
    while (!load->isDone) co_await engine::nextFrame();
}
