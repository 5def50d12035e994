#pragma once
#include <string>

#include "platform/data/Json.h"
#include "platform/packages/ads/BannerView.h"

// The ad controller's build settings, read from data/ads/AdsConfig.json into the "AdsController"
// template: the unit ids of the ad network, the video-ad game id, where the medium-rectangle
// banner sits, and the test values SetUpTestIDs switches to.
struct AdsConfig {
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedVideoID;
    std::string PeltoID;
    std::string NativeBannerPosition = "Bottom";
    std::string TestBannerID;
    std::string TestInterstitialID;
    std::string TestRewardedVideoID;
    std::string TestPeltoID;
};
ENGINE_JSON_FIELDS(AdsConfig, BannerID, InterstitialID, RewardedVideoID, PeltoID, NativeBannerPosition,
                   TestBannerID, TestInterstitialID, TestRewardedVideoID, TestPeltoID)

// Returns the position named `name` ("Top", "Bottom", "TopLeft", "TopRight", "BottomLeft",
// "BottomRight", "Center"); an unknown name is logged and gives Bottom.
engine::AdPosition adPositionNamed(const std::string& name);

// Returns the configuration of the built-in resource "AdsConfig"; empty ids when it is not registered
// or its file is missing or damaged (logged).
AdsConfig adsConfig();

// Registers the built-in resources "AdsConfig" and the template "AdsController" (the controller on
// its root, configured from AdsConfig, and its hidden full-screen overlay "LoadingScreen").
// Calling it again changes nothing.
void registerAdsResources();
