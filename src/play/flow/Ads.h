#pragma once

// A player sees no interstitial until the review prompt has been settled. From then on plays earn points towards one.
namespace orb {

void addInterstitialPoints(int points);
/// Shows one if at least `points` have been earned, and says whether it did.
bool showInterstitialIfDue(int points = 2);

}  // namespace orb
