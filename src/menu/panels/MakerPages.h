#pragma once

// What the menu opens outside the game.
namespace orb {

void openSocialPage();
/// In Korean on a Korean device, in English on any other.
void openHelpPage();
void shareGame();

}  // namespace orb
