/*
 * Shows the stages as a scrolling path and keeps nodes only for those near the view. Each scroll
 * reaches scrollEvent, which compares the old and new ranges from MapGeometry and adds or removes
 * just the difference, first for stages and then for isles. Taps on tiles come back through
 * OnClick_stageBack, which tells them from drags and hands open stages to the owner.
 */
#include "menu/map/StageMap.h"

#include <fmt/core.h>

#include <cmath>
#include <string>
#include <utility>

#include "app/AppManager.h"
#include "kit/widgets/Builders.h"
#include "menu/Style.h"
#include "menu/map/TreasureEvent.h"

namespace orb {
namespace {

using namespace stagemap;

constexpr int kOpen = 1;
constexpr int kCountdownTag = 66;

bool isOpen(int stage) {
    // The first stage is open even if the save data has no entry for it.
    return stage == 0 || saveData().getSingleStageLocked(0, 0, stage) == kOpen;
}

std::string_view tileImage(int stage) {
    if (!isOpen(stage)) return "menu/stage_lock.webp";
    // The picture numbers run one below the stars: one star shows stage_clear0. An open stage
    // without stars falls to the default.
    switch (starsEarned(stage)) {
        case 1: return "menu/stage_clear0.webp";
        case 2: return "menu/stage_clear1.webp";
        case 3: return "menu/stage_clear2.webp";
        default: return "menu/stage_unlock.webp";
    }
}

bool isDrag(const Touch& touch, Size tile) {
    const Vec2 travel = touch.location - touch.startLocation;
    // Half a tile of travel along either axis makes a drag, so a finger that trembles a little
    // still taps.
    return std::abs(travel.x) > tile.width / 2 || std::abs(travel.y) > tile.height / 2;
}

}  // namespace

int starsEarned(int stage) {
    return saveData().getSingleStageCleared(0, 0, stage) ? saveData().getSingleStageStarPoint(0, 0, stage) : 0;
}

// The stage count is read once, so a map that exists does not grow when the count changes. The
// layers are added from back to front: isles, links, tiles, chests.
StageMap::StageMap(Owner owner)
    : m_owner(std::move(owner)),
      m_stageCount(app().m_openStageCount),
      m_isleLayer(add(Node::create())),
      m_linkLayer(add(Node::create())),
      m_tileLayer(add(Node::create())),
      m_boxLayer(add(Node::create())) {
    setContentSize(kViewSize);
    setInnerContainerSize({kViewSize.width, mapHeight(m_stageCount)});
    setDirection(Direction::Vertical);
    setBounceEnabled(true);
    setBar({.width = 10, .margin = {5, 5}, .autoHide = false});
    setSwallowTouches(false);
    setScrollListener([this] { scrollEvent(); });
    refresh_stageinfo();
}

void StageMap::refresh_stageinfo() {
    // Stage 52 lies in row 10 at y 114 + 1500 = 1614, so the content goes to 435 - 1614 = -1179.
    // Near either end of the map the clamp wins, and the stage sits off the middle.
    checkBoardPosition({0, kViewSize.height / 2 - tileCenter(saveData().getQuestIndex(0, 0)).y});
    // Builds the nodes even if the position did not change. When the ranges are the same as
    // before, it does nothing.
    scrollEvent();
}

void StageMap::scrollEvent() {
    // m_built starts as an empty range, so the first call adds every stage in reach. With 200
    // stages, a scroll from -1179 to -1500 moves the range from 0-69 to 10-80: stages 0 to 9 lose
    // their nodes and 70 to 80 gain theirs.
    const StageRange old = std::exchange(m_built, stagesAround(getInnerContainerPosition().y, m_stageCount));
    for (int stage = old.first; stage <= old.last; ++stage) {
        if (!m_built.contains(stage)) removeStageBackSprite(stage);
    }
    for (int stage = m_built.first; stage <= m_built.last; ++stage) {
        if (!old.contains(stage)) addStageBackSprite(stage);
    }

    // Derived from m_built, so it must come after the stages' range is set.
    const StageRange oldIsles = std::exchange(m_isles, islesAround(m_built, m_stageCount));
    for (int slot = oldIsles.first; slot <= oldIsles.last; ++slot) {
        if (!m_isles.contains(slot)) m_isleLayer->removeChild(m_isleLayer->getChildByTag(slot));
    }
    for (int slot = m_isles.first; slot <= m_isles.last; ++slot) {
        if (!oldIsles.contains(slot)) addIsle(slot);
    }
}

void StageMap::addIsle(int slot) {
    const Isle isle = isleAt(slot);
    const auto sprite = makeSprite(fmt::format("bg/isle{}.webp", isle.picture));
    sprite->setTag(slot);
    sprite->setScale(isle.scale);
    sprite->setFlippedX(isle.flipped);
    sprite->setColor(isle.tint);
    // Those higher up lie further off, whatever the order in which scrolling brings them.
    m_isleLayer->add(sprite, isle.center, -slot);
}

void StageMap::addStageBackSprite(int stage) {
    const auto tile = GxTouchSprite::createWithSpriteFrameName(
        tileImage(stage), [this](const Click& click) { return OnClick_stageBack(click); });
    tile->setSelectedImageAutoCreate();
    tile->setTag(stage);
    tile->add(makeNumber(32, std::to_string(stage + 1)), {60, 48});
    m_tileLayer->add(tile, tileCenter(stage));

    // A link belongs to the stage it leaves, so the last stage has none.
    if (stage + 1 < m_stageCount) addLink(stage);
    if (hasTreasureChest(stage)) addChest(stage);
}

void StageMap::removeStageBackSprite(int stage) {
    for (Node* layer : {m_linkLayer, m_tileLayer, m_boxLayer}) layer->removeChild(layer->getChildByTag(stage));
}

void StageMap::addLink(int stage) {
    Node* link = m_linkLayer->add(makeSprite("menu/stage_line.webp"));
    link->setTag(stage);
    // At the end of a row the path turns upwards: stage 4 at (640, 114) gets an upright link at
    // (640, 189), halfway to stage 5.
    if (stage % kColumns == kColumns - 1) {
        link->setPosition(tileCenter(stage) + Vec2(0, kRowPitch / 2));
        link->setRotation(90);
    } else {
        // Starts 40 from the tile's centre, on the side of the next stage, and the anchor makes it
        // extend away from the tile.
        link->setPosition(tileCenter(stage) + Vec2(runsRight(stage) ? 40 : -40, 0));
        link->setAnchorPoint(runsRight(stage) ? kAnchorLeft : kAnchorRight);
    }
}

void StageMap::addChest(int stage) {
    Node* chest = m_boxLayer->add(makeSprite("menu/stage_treasurebox.webp"), tileCenter(stage) + Vec2(0, 30));
    chest->setTag(stage);
    chest->add(makeNumber(17), {52, 74})->setTag(kCountdownTag);
    // Gives the new chest its text and visibility at once, by refreshing all the chests that have
    // nodes.
    refreshChests();
}

void StageMap::refreshChests() {
    for (Node* chest : m_boxLayer->getChildren()) {
        chest->getChildByTag<BitmapLabel>(kCountdownTag)->setString(runTreasureCountdown());
        chest->setVisible(saveData().getEventOn());
    }
}

bool StageMap::OnClick_stageBack(const Click& click) {
    // Touches are not clipped: a tile that has scrolled under a bar must not answer there.
    if (!click.inside || !m_owner.canTap() || !containsWorldPoint(click.touch->location)) return false;

    if (click.released()) app().playSoundEffect(kOpenSound);
    // A drag that began on a tile only drops its pressed look and chooses nothing.
    if (isDrag(*click.touch, click.sender->getContentSize())) {
        click.sender->unselected();
    } else if (click.released()) {
        choose(click.tag);
    }
    return true;
}

void StageMap::choose(int stage) const {
    // Tapping a locked stage ends here, without telling the owner.
    if (!isOpen(stage)) return;
    // Changes something only for the first stage, which can be open without a stored flag.
    saveData().setSingleStageLocked(0, 0, stage, kOpen);
    m_owner.onStageChosen(stage);
}

}  // namespace orb
