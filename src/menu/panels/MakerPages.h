#pragma once

// The buttons that open something outside the game.
namespace orb {

/// The social page.
void onClick_GoFaceUrl();
/// The help pages: in Korean on a Korean device, in English on any other.
void onClick_GoZendesk();
void onClick_GoShare();

}  // namespace orb
