/*
 * Turns a frame list, which describes rectangles in one texture, into named frames and keeps those
 * of the loaded sheets. A list counts as a whole or not at all: one bad entry makes
 * readFrameList() return nothing, and addSheet() then stores nothing. Each sheet's entry holds the
 * texture its frames share, and removeSheet() uses that texture to find the frames to drop.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Immortal.h"
#include "engine/base/Json.h"
#include "engine/base/Report.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace orb {
namespace {

RefPtr<SpriteFrame> readFrame(JsonView entry, Texture& texture) {
    const Rect rect(entry["x"].asInt(-1), entry["y"].asInt(-1), entry["width"].asInt(), entry["height"].asInt());
    // A missing x or y becomes -1, which puts the rectangle partly outside the texture. The
    // intersection is then smaller than the rectangle, and the entry is refused.
    if (rect.size().empty() || rect.intersection({Vec2{}, texture.getSize()}) != rect) return nullptr;
    RefPtr<SpriteFrame> frame = SpriteFrame::create(&texture, rect);
    frame->size = {entry["fullWidth"].asFloat(rect.width), entry["fullHeight"].asFloat(rect.height)};
    // `top` counts down from the top of the whole picture, the offset up from its bottom. With a
    // full height of 100, a top of 10 and a rect 60 high, the offset is 100 - 10 - 60 = 30.
    frame->offset = {entry["left"].asFloat(), frame->size.height - entry["top"].asFloat() - rect.height};
    frame->opaque = entry["opaque"].asBool();
    return frame;
}

}  // namespace

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture, std::string_view name) {
    if (!texture) return nullptr;
    RefPtr<SpriteFrame> frame = create(texture, Rect(Vec2{}, texture->getSize()));
    frame->name = name;
    return frame;
}

RefPtr<SpriteFrame> SpriteFrame::create(Texture* texture, Rect rect) {
    RefPtr<SpriteFrame> frame = makeRef<SpriteFrame>();
    frame->texture = texture;
    frame->rect = rect;
    frame->size = rect.size();
    return frame;
}

SpriteFrameList readFrameList(std::string_view frameList, Texture* texture) {
    const Json::Value list = readPropertyList(frameList);
    const Json::Value& entries = JsonView(list)["frames"].value();
    if (!entries.isObject()) {
        reportBadAsset(frameList, "is not a frame list");
        return {};
    }
    if (!texture) texture = textures().load(siblingAsset(frameList, JsonView(list)["texture"].asString()));
    if (!texture) return {};

    SpriteFrameList frames;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        const RefPtr<SpriteFrame> frame = readFrame(*entry, *texture);
        if (!frame) {
            reportBadAsset(frameList, "places " + entry.name() + " outside its texture");
            return {};
        }
        frame->name = entry.name();
        frames.push_back(frame);
    }
    return frames;
}

bool SpriteFrameCache::addSheet(std::string_view frameList, Texture* texture) {
    if (isSheetLoaded(frameList)) return true;
    const SpriteFrameList frames = readFrameList(frameList, texture);
    // A list without entries ends here too, so front() below has a frame to return.
    if (frames.empty()) return false;
    // A name that is already taken keeps its frame, so of two sheets with a frame of the same name
    // the one added first wins.
    for (const auto& frame : frames) m_frames.emplace(frame->name, frame);
    m_sheets.emplace(frameList, frames.front()->texture);
    return true;
}

void SpriteFrameCache::removeSheet(std::string_view frameList) {
    const auto sheet = m_sheets.find(frameList);
    if (sheet == m_sheets.end()) return;
    std::erase_if(m_frames, [&sheet](const auto& entry) { return entry.second->texture == sheet->second; });
    // The sheet's entry goes last, because its reference keeps the texture alive while the frames
    // and the texture cache let go of it.
    textures().remove(*sheet->second);
    m_sheets.erase(sheet);
}

bool SpriteFrameCache::isSheetLoaded(std::string_view frameList) const {
    return m_sheets.contains(frameList);
}

SpriteFrame* SpriteFrameCache::get(std::string_view name) const {
    SpriteFrame* frame = find(name);
    if (!frame) reportBadAsset(name, "is in no loaded sprite sheet");
    return frame;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = m_frames.find(name);
    return found != m_frames.end() ? found->second.get() : nullptr;
}

void SpriteFrameCache::clear() {
    m_frames.clear();
    m_sheets.clear();
}

SpriteFrameCache& spriteFrames() {
    return immortal<SpriteFrameCache>();
}

}  // namespace orb
