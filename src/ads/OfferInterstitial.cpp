/*
 * Passes the offer on to the ad controller, and does nothing when Instance() gives null.
 */
#include "ads/OfferInterstitial.h"

#include "ads/AdsController.h"

void offerInterstitial() {
    if (AdsController* ads = AdsController::Instance()) ads->ShowInterstitial();
}
