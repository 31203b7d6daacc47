#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

namespace orb {

/// The little that the kit needs of the application above it. With none installed the layout is 1:1 and silent.
class KitServices {
public:
    virtual ~KitServices() = default;

    /// The scale, for each axis, that undoes the stretching of the design area over the screen.
    virtual Vec2 layoutRatio() const { return {1, 1}; }
    virtual void playClickSound(std::string_view /*key*/) {}
    /// A downloaded image has been stored in the writable folder.
    virtual void recordDownload(std::string_view /*fileName*/) {}
};

/// Borrows the services; null takes them away again.
void setKitServices(KitServices* services);
KitServices& kitServices();

}  // namespace orb
