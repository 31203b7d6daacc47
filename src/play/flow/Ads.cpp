/*
 * Plays add to a point total held by the app object; showing an ad sets it to zero, so surplus
 * points are lost.
 */
#include "play/flow/Ads.h"

#include "app/AppManager.h"
#include "app/host/HostCalls.h"

namespace orb {

void addInterstitialPoints(int points) {
    if (saveData().getReviewClicked()) app().setFullAdPoint(app().getFullAdPoint() + points);
}

bool showInterstitialIfDue(int points) {
    if (!saveData().getReviewClicked() || app().getFullAdPoint() < points) return false;
    app().setFullAdPoint(0);
    showFullAd();
    return true;
}

}  // namespace orb
