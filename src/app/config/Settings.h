#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/config/Keys.h"

namespace orb {

/// A server that the game may talk to. Nothing is sent to one without a host.
struct ServerAddress {
    std::string host;
    int port = 0;

    bool isSet() const { return !host.empty(); }
    /// The address of the page at `path`; empty without a host.
    std::string url(std::string_view path) const;
};

/// Every address, key and mask of the module. The values below are the defaults; docs/hosting.md says how to change
/// them without rebuilding.
struct Settings {
    ServerAddress rewardServer{.port = 33364};
    ServerAddress consentServer{.port = 33364};
    ServerAddress purchaseLogServer{.port = 34500};
    int purchaseLogTestPort = 34599;

    // Hand a page to openUrl even when it is empty: the host then tells the player that there is none.
    std::string socialPage;
    std::string helpPage;
    std::string koreanHelpPage;
    std::string storePage;
    std::string developerPage;
    std::string videoChannel;
    std::string moreGamesCatalogue;

    TextureArchiveKey textureArchiveKey = kDefaultTextureArchiveKey;
    std::array<std::uint8_t, 3> saveKey{0x9d, 0xe3, 0xb7};
    std::array<std::uint8_t, 1> downloadListMask{0xa6};
    std::array<std::uint8_t, 1> purchaseLogMask{0x5c};
    std::array<std::uint8_t, 16> envelopeKey{0x3b, 0xc1, 0x74, 0x0e, 0x92, 0x5f, 0xa8, 0xd6,
                                             0x41, 0x1d, 0xe7, 0x83, 0x6a, 0xbc, 0x29, 0xf0};
    std::array<std::uint8_t, 16> envelopeIv{0x87, 0x12, 0xde, 0x65, 0x0b, 0xf9, 0x4c, 0xa3,
                                            0x38, 0xcd, 0x70, 0x96, 0xe1, 0x2f, 0x5a, 0xb4};

    /// Takes over the members that a JSON object names. False if the text is no such object.
    bool apply(std::string_view json);
};

Settings& settings();

/// Applies "settings.json" of the assets, then that of the writable folder, where they exist.
void loadSettings();

}  // namespace orb
