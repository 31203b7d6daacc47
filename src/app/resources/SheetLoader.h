#pragma once

#include <string_view>

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/base/StringMap.h"
#include "engine/render/SpriteFrame.h"

namespace orb {

class SkeletonAnimation;
class SkeletonData;

enum class SheetGroup { Common, Menu, Play };

/// Loads the sprite sheets, gives them back when asked, and makes animations.
class SheetLoader {
public:
    SheetLoader();
    ~SheetLoader();

    /// The common group is there on return. The others load one texture after another, off the main thread; a new
    /// request ends the one before.
    void loadResource(SheetGroup group);
    /// Every sheet of the group last asked for is loaded.
    bool checkLoadResourceEnd() const;
    /// Forgets the sheets of a group, whose textures go as soon as no sprite shows them; loading the group again brings
    /// them back. A chain that loads this group stops.
    void unLoadResource(SheetGroup group);
    /// The group last asked for has been through, and some sheet of it did not load; waiting will not mend that. Each
    /// such sheet has been named on screen.
    bool checkLoadResourceFailed() const;

    /// The frames that a pattern such as "effect/boom%02d.webp" names for `count` numbers from `first`, as far as they
    /// exist.
    static SpriteFrameList getAnimation(std::string_view pattern, int count, int first = 0);
    /// A skeleton file is read once: the atlas and scale of its first use hold.
    RefPtr<SkeletonAnimation> createWithFile(std::string_view jsonFile, std::string_view atlasFile, float scale);

private:
    void loadNextTexture();
    void pvrPlistImageAsyncCallback(Texture* texture);
    void addSheet(std::string_view sheet, Texture* texture);

    SheetGroup m_resourceGroup = SheetGroup::Common;
    std::size_t m_resourceIndex = 0;
    bool m_failed = false;
    Lifetime m_chain;
    StringMap<RefPtr<SkeletonData>> m_skeletonCache;
};

}  // namespace orb
