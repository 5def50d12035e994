/*
 * Turns the JSON ad settings into a ready-made controller object. registerAdsResources has to run
 * first; after that, loading "AdsController" yields a template whose builder reads the settings
 * through adsConfig, copies them into a new controller and gives it a hidden overlay. Missing
 * settings fall back to defaults, so a controller is still built.
 */
#include "ads/AdsConfig.h"

#include <array>
#include <memory>
#include <utility>

#include "ads/AdsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/data/JsonResource.h"
#include "platform/data/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// The size must equal the number of entries: a larger one would leave a null name for
// adPositionNamed to compare with.
constexpr std::array<std::pair<const char*, engine::AdPosition>, 7> kPositions{{
    {"Top", engine::AdPosition::Top},
    {"Bottom", engine::AdPosition::Bottom},
    {"TopLeft", engine::AdPosition::TopLeft},
    {"TopRight", engine::AdPosition::TopRight},
    {"BottomLeft", engine::AdPosition::BottomLeft},
    {"BottomRight", engine::AdPosition::BottomRight},
    {"Center", engine::AdPosition::Center},
}};

// Draws over every other canvas of the game.
constexpr int kOverlaySortingOrder = 1000;

// Fills in the ids that AdsController::start needs for its first requests, so they have to be set
// before start runs.
void buildController(engine::GameObject& root) {
    const AdsConfig config = adsConfig();
    auto* ads = root.addComponent<AdsController>();
    ads->BannerID = config.BannerID;
    ads->InterstitialID = config.InterstitialID;
    ads->RewardedVideoID = config.RewardedVideoID;
    ads->PeltoID = config.PeltoID;
    // Default settings carry "Bottom", so a missing configuration causes no position warning.
    ads->_NativeBannerPostions = adPositionNamed(config.NativeBannerPosition);

    // As a child of the controller's root, the overlay survives scene loads together with it.
    engine::GameObject* screen = engine::GameObject::create("LoadingScreen", &root.transform());
    auto* canvas = screen->addComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlaySortingOrder;
    engine::GameObject* cover = engine::GameObject::create("Cover", &screen->transform());
    auto* image = cover->addComponent<engine::Image>();
    image->color = engine::Color{0, 0, 0, 0.85f};
    auto& rect = engine::RectTransform::of(*cover);
    // Anchors at opposite corners with a zero size delta make the cover exactly as large as its
    // parent, whatever the screen size.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    screen->setActive(false);
    ads->_LoadingScreen = screen;
}

}  // namespace

// The match is exact and case-sensitive: "TopLeft" is found, while "topleft" is logged and becomes
// Bottom.
engine::AdPosition adPositionNamed(const std::string& name) {
    for (const auto& [text, position] : kPositions)
        if (name == text) return position;
    engine::Log::warning("AdsConfig: no banner position \"" + name + "\"; using Bottom");
    return engine::AdPosition::Bottom;
}

// Gives the caller its own copy, so changing it does not alter the loaded resource.
AdsConfig adsConfig() {
    if (!engine::Resources::exists("AdsConfig")) {
        engine::Log::error("AdsConfig: the resource \"AdsConfig\" is not registered; ad ids are empty");
        return {};
    }
    const auto config = engine::Resources::load<AdsConfig>("AdsConfig");
    return config ? *config : AdsConfig{};
}

void registerAdsResources() {
    // A static local is initialized once, even with concurrent callers; if a registration throws,
    // the next call tries again.
    static const bool registered = [] {
        engine::registerJsonResource<AdsConfig>("AdsConfig", "ads/AdsConfig.json");
        engine::Resources::registerLoader<engine::Prefab>("AdsController", [] {
            // The builder is stored, not called, so the settings are read when a copy is built.
            return std::make_shared<engine::Prefab>(engine::Prefab{"AdsController", buildController});
        });
        return true;
    }();
    (void)registered;
}
