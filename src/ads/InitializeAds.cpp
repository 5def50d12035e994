/*
 * Asks for the ad controller on awake and initializes it, or does nothing when there is none.
 */
#include "ads/InitializeAds.h"

#include "ads/AdsController.h"

void InitializeAds::awake() {
    if (AdsController* ads = AdsController::Instance()) ads->Initialize();
}
