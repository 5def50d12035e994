/*
 * Leads to the main menu by one of two paths that share one routine. start() dresses the Loading
 * object, then looks for the stored key: when it is there, LoadingFun starts at once; otherwise
 * the dialog stays up until Privcy stores the key and starts the same routine.
 */
#include "frontend/PrivacyController.h"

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

const engine::ClassOperations<PrivacyController>& PrivacyController::classOperations() {
    using Ops = engine::ClassOperations<PrivacyController>;
    static const Ops ops{
        Ops::op("Privcy", &PrivacyController::Privcy),
        Ops::op("OpenLink", &PrivacyController::OpenLink),
        Ops::op("LoadingFun", &PrivacyController::LoadingFun),
    };
    return ops;
}

PrivacyController::PrivacyController() {
    bindOperations(classOperations());
    // The registered name differs from the member's. The lambda reads the reference at each call,
    // so an object set after construction is still found.
    registerObjectField("PrivcyDlg", [this] { return std::vector<engine::GameObject*>{termsDialog.get()}; });
    registerObjectField("Loading", [this] { return std::vector<engine::GameObject*>{Loading.get()}; });
}

void PrivacyController::start() {
    engine::Cursor::release();
    // This screen has five loading pictures to choose from.
    const std::string picture = "Loading/" + std::to_string(engine::Random::range(1, 6));
    if (engine::Image* image = Loading ? Loading->getComponent<engine::Image>() : nullptr) {
        if (auto sprite = engine::Sprite::load(picture)) image->sprite = std::move(sprite);
    }
    // Only the key's presence counts here, not its value.
    if (!keys::privcy.exists()) {
        setShown(termsDialog, true);
        return;
    }
    setShown(termsDialog, false);
    startRoutine(LoadingFun("MainMenu"));
}

void PrivacyController::Privcy() {
    playClickSound();
    keys::privcy.set("Yes");
    setShown(termsDialog, false);
    startRoutine(LoadingFun("MainMenu"));
}

void PrivacyController::OpenLink(const std::string& Linkk) {
    playClickSound();
    engine::Application::openURL(Linkk);
}

// The name is taken by value because the routine resumes after its caller has returned; a
// reference to the temporary built from "MainMenu" would dangle by then.
engine::Routine PrivacyController::LoadingFun(std::string SceneName) {
    setShown(Loading, true);
    co_await engine::seconds(0.75);
    offerInterstitial();
    co_await engine::seconds(1.5);
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::loadSceneAsync(SceneName);
    // With no load operation the routine ends here, the loading picture still up.
    if (!load) co_return;
    while (!load->isDone) co_await engine::nextFrame();
}
