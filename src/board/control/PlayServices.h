#pragma once

#include <memory>
#include <string_view>

#include "board/MapView.h"

namespace orb {

class MapData;
enum class AchievementCounter;

/// What a play needs of the application. This base is a play that nobody sees, hears or remembers.
class PlayServices {
public:
    virtual ~PlayServices() = default;

    virtual std::unique_ptr<MapView> createView(MapData&) { return std::make_unique<MapView>(); }
    virtual void playSound(std::string_view /*name*/) {}
    /// True if the counter rose.
    virtual bool raiseCounter(AchievementCounter) { return false; }
    virtual void spendItem(ItemState) {}
    virtual void markFirstTutorialDone() {}
};

}  // namespace orb
