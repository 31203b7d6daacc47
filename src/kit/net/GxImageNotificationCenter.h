#pragma once

#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/input/Listeners.h"

namespace orb {

class Sprite;

struct ImagePlacement {
    /// A negative side keeps the image's own.
    Size size{-1, -1};
    Vec2 position;
    Vec2 anchor;
};

/// An image that a node is waiting for.
struct imgstruct {
    std::string fileName;
    std::string observerKey;
    /// Hears no input. It is attached only because a listener loses its node when the node goes.
    Listener target;
    ImagePlacement placement;
};

/// Connects a finished download with the node that waits for it, under a key that is used once.
class GxImageNotificationCenter {
public:
    static GxImageNotificationCenter* getInstance();
    /// Forgets every observer.
    static void purgeInstance() { getInstance()->m_observers.clear(); }

    std::string addObserver();
    void removeObserver(const std::string& key) { m_observers.erase(key); }
    /// Places the image if the key is still observed, and ends that.
    void postNotification(const std::string& key, const imgstruct* image = nullptr);

    /// Adds a sprite of the file to the target, if both are there.
    static void imageLoaded(const imgstruct& image);
    /// Null if the writable folder holds no image of that name.
    static RefPtr<Sprite> getSpriteFromWriteablePath(std::string_view fileName);

private:
    std::set<std::string> m_observers;
    int m_keysGiven = 0;
};

}  // namespace orb
