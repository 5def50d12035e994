#pragma once

// Offers an interstitial ad through the ad controller (creating it when needed).
void offerInterstitial();
