#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsConfig.h"
#include "content/GameContent.h"
#include "frontend/MainMenuController.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/DataFolder.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/analytics/Analytics.h"
#include "platform/packages/device/Application.h"
#include "platform/packages/device/Cursor.h"
#include "platform/packages/device/Device.h"
#include "platform/packages/device/QualitySettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Sprite.h"
#include "support/LoadingPictures.h"
#include "support/TempDir.h"

// A fresh install for each test: an empty preference store and data folder, the game's content
// registered, no slot chosen, the device online with ads ready.
class FrontEndFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        engine::DataFolder::set(dataDir.path());
        engine::Prefs::shutdown();
        engine::Audio::setBackend(nullptr);
        engine::Random::seed(7);
        engine::Device::reset();
        engine::HouseAds::setReady(true);
        engine::Application::reset();
        engine::Cursor::reset();
        engine::QualitySettings::reset();
        engine::resetClassWideState();
        registerGameContent(DeviceSettings{});
        registerAdsResources();
        support::registerLoadingPictures();
        engine::Analytics::takeRecent();
        engine::HouseAds::takeShown();
    }
    void TearDown() override {
        engine::Clock::reset();
        engine::Prefs::shutdown();
        engine::resetClassWideState();
        engine::DataFolder::reset();
    }

    // Switches to `name` at once, as the app's first scene or a scene change does.
    void enter(const std::string& name) {
        engine::SceneManager::loadScene(name);
        engine.applyPendingSceneLoad();
        engine.frame(kFrame);
    }
    std::string sceneName() const { return engine::SceneManager::activeScene()->name(); }
    // Runs frames until `seconds` of game time have passed.
    void run(double seconds) {
        const double until = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < until) engine.frame(kFrame);
    }
    // Runs frames until the scene `name` is active; returns the game time that took, or a
    // negative number when it had not come after `limit` seconds.
    double runUntilScene(const std::string& name, double limit = 10) {
        const double from = engine::Time::time();
        while (sceneName() != name) {
            if (engine::Time::time() - from > limit) return -1;
            engine.frame(kFrame);
        }
        return engine::Time::time() - from;
    }
    // Clicks the object at `path` as a player would.
    void press(const std::string& path) {
        engine::GameObject* target = engine::GameObject::find(path);
        ASSERT_NE(target, nullptr) << path;
        ASSERT_NE(engine::EventSystem::current(), nullptr);
        engine::EventSystem::current()->click(target);
    }
    // The clips played once (clicks and other short sounds) since the last call.
    std::vector<std::string> takeOneShots() {
        std::vector<std::string> clips;
        for (const auto& e : engine::Audio::log()->ofKind(engine::AudioEvent::Kind::OneShot))
            clips.push_back(e.clip);
        engine::Audio::log()->clear();
        return clips;
    }
    // Interstitials shown since the last call (banners do not count).
    static long interstitialsShown() {
        const std::vector<std::string> shown = engine::HouseAds::takeShown();
        return std::count(shown.begin(), shown.end(), "interstitial");
    }
    // The analytics events sent since the last call, oldest first.
    std::vector<std::string> takeEvents() {
        std::vector<std::string> names;
        for (const auto& e : engine::Analytics::takeRecent()) names.push_back(e.name);
        return names;
    }

    support::TempDir dataDir{"castaway-frontend"};
    engine::Engine engine;
};
