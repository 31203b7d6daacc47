#pragma once

#include <string>
#include <vector>

#include "engine/base/StringMap.h"
#include "engine/render/Texture.h"

namespace orb {

/// One picture in a texture.
struct SpriteFrame : Ref {
    /// The whole texture; null for none.
    static RefPtr<SpriteFrame> create(Texture* texture, std::string_view name = {});
    /// `rect` is in pixels from the texture's top left.
    static RefPtr<SpriteFrame> create(Texture* texture, Rect rect);

    std::string name;
    RefPtr<Texture> texture;
    Rect rect;
    /// The whole picture, with any transparent margins that were left out of the texture.
    Size size;
    /// Of the lower-left corner of `rect` in the whole picture.
    Vec2 offset;
    bool opaque = false;
};

using SpriteFrameList = std::vector<RefPtr<SpriteFrame>>;

/// The pictures of the loaded sprite sheets, by name.
class SpriteFrameCache {
public:
    /// Adds the frames of a frame list, loading the texture it names unless one is given. A failure is reported.
    bool addSheet(std::string_view frameList, Texture* texture = nullptr);
    /// Forgets the frames and their texture; sprites that show them keep theirs.
    void removeSheet(std::string_view frameList);
    bool isSheetLoaded(std::string_view frameList) const;

    /// Null, and reported, if there is no such frame.
    SpriteFrame* get(std::string_view name) const;
    /// The same without the report.
    SpriteFrame* find(std::string_view name) const;
    void clear();

private:
    StringMap<RefPtr<SpriteFrame>> m_frames;
    StringMap<RefPtr<Texture>> m_sheets;
};

SpriteFrameCache& spriteFrames();

/// The frames of a frame list, apart from the cache. Empty, and reported, on failure.
SpriteFrameList readFrameList(std::string_view frameList, Texture* texture = nullptr);

}  // namespace orb
