/*
 * Loads sprite sheets by group, each sheet being an archive texture and a frame list. For the menu
 * and play groups loadResource starts a chain, in which every finished texture is registered and
 * then requests the next; the common group is complete before the call returns. m_resourceGroup
 * and m_resourceIndex record how far the load has come, so that a caller can poll the two check
 * methods. A sheet that fails is shown to the player and passed over, and the rest of the group
 * still loads.
 */
#include "app/resources/SheetLoader.h"

#include <fmt/printf.h>
#include <algorithm>
#include <span>

#include "app/AppManager.h"
#include "engine/files/Files.h"
#include "engine/nodes/Skeleton.h"
#include "engine/render/TextureCache.h"
#include "kit/util/Text.h"
#include "kit/widgets/Notice.h"

namespace orb {
namespace {

std::span<const std::string_view> sheetsOf(SheetGroup group) {
    static constexpr std::string_view kCommon[] = {"common", "lang"};
    static constexpr std::string_view kMenu[] = {"bg", "menu", "shop"};
    static constexpr std::string_view kPlay[] = {"effect", "blockeffect", "game", "gameui"};
    switch (group) {
        case SheetGroup::Common: return kCommon;
        case SheetGroup::Menu: return kMenu;
        case SheetGroup::Play: return kPlay;
    }
    return {};
}

std::string frameList(std::string_view sheet) {
    return fmt::format("{}.plist", sheet);
}

std::string archive(std::string_view sheet) {
    return fmt::format("{}.pvr.ccz", sheet);
}

bool isLoaded(std::string_view sheet) {
    return spriteFrames().isSheetLoaded(frameList(sheet));
}

/// Standard error has heard of it from the engine already; this tells the player, in their language.
void sayBroken(std::string_view sheet, bool textureLoaded) {
    // With a texture at hand only the frame list can be at fault, otherwise it is the archive.
    const std::string name = textureLoaded ? frameList(sheet) : archive(sheet);
    const auto path = files().find(name);
    const PictureFault fault =
        textureLoaded ? (path ? PictureFault::Damaged : PictureFault::Missing) : textures().diagnose(name);
    const char* key = fault == PictureFault::Missing    ? "sheet_missing"
                      : fault == PictureFault::WrongKey ? "sheet_wrong_key"
                                                        : "sheet_damaged";
    std::string text = localText(key);
    vtutils::ReplaceString(text, "%s", path ? path->string() : name);
    showNotice(text);
}

}  // namespace

SheetLoader::SheetLoader() = default;

// The header merely declares SkeletonData; here the type is complete, as the cache needs for
// releasing its entries.
SheetLoader::~SheetLoader() = default;

void SheetLoader::loadResource(SheetGroup group) {
    // A callback left over from the previous chain would advance the index of the new group.
    m_chain.renew();
    m_resourceGroup = group;
    m_resourceIndex = 0;
    m_failed = false;
    if (group != SheetGroup::Common) return loadNextTexture();
    // The launch waits for these, so they are decoded side by side.
    std::vector<std::string> archives;
    for (const std::string_view sheet : sheetsOf(group)) archives.push_back(archive(sheet));
    textures().loadTogether(archives);
    for (const std::string_view sheet : sheetsOf(group)) addSheet(sheet, textures().find(archive(sheet)));
    // Puts the index at the end, as a finished chain would, so that checkLoadResourceFailed can
    // answer for this group too.
    m_resourceIndex = sheetsOf(group).size();
}

void SheetLoader::loadNextTexture() {
    const auto sheets = sheetsOf(m_resourceGroup);
    if (m_resourceIndex == sheets.size()) return;
    textures().loadAsync(archive(sheets[m_resourceIndex]),
                         m_chain.guard([this](Texture* texture) { pvrPlistImageAsyncCallback(texture); }));
}

void SheetLoader::pvrPlistImageAsyncCallback(Texture* texture) {
    // The index moves on before the next request: after "bg" at 0 it stands at 1, and "menu" is
    // loaded next.
    addSheet(sheetsOf(m_resourceGroup)[m_resourceIndex++], texture);
    loadNextTexture();
}

void SheetLoader::addSheet(std::string_view sheet, Texture* texture) {
    // A sheet that is already registered counts as a success, even if the texture is null.
    if (isLoaded(sheet) || (texture && spriteFrames().addSheet(frameList(sheet), texture))) return;
    m_failed = true;
    sayBroken(sheet, texture != nullptr);
}

bool SheetLoader::checkLoadResourceEnd() const {
    // Asks the frame cache and not the index, so a failed or unloaded sheet keeps this false.
    return std::ranges::all_of(sheetsOf(m_resourceGroup), isLoaded);
}

void SheetLoader::unLoadResource(SheetGroup group) {
    // A chain that loads another group must go on, or its caller would wait in vain.
    if (group == m_resourceGroup) m_chain.renew();
    for (const std::string_view sheet : sheetsOf(group)) spriteFrames().removeSheet(frameList(sheet));
}

bool SheetLoader::checkLoadResourceFailed() const {
    // m_failed can be set while later sheets are still on their way, hence the look at the index.
    return m_failed && m_resourceIndex == sheetsOf(m_resourceGroup).size();
}

SpriteFrameList SheetLoader::getAnimation(std::string_view pattern, int count, int first) {
    SpriteFrameList frames;
    for (int number = first; number < first + count; ++number) {
        // Missing numbers are skipped, so the list can be shorter than `count`.
        if (SpriteFrame* frame = spriteFrames().get(fmt::sprintf(pattern, number))) frames.emplace_back(frame);
    }
    return frames;
}

RefPtr<SkeletonAnimation> SheetLoader::createWithFile(std::string_view jsonFile, std::string_view atlasFile,
                                                      float scale) {
    // A reference into the cache, so the assignment below fills the entry itself.
    RefPtr<SkeletonData>& data = m_skeletonCache[std::string(jsonFile)];
    if (!data) data = SkeletonData::load(jsonFile, atlasFile, scale);
    return SkeletonAnimation::create(data);
}

}  // namespace orb
