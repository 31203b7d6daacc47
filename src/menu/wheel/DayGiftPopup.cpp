/*
 * Runs the daily gift wheel from spin to payment. dayGiftStartSpin() resets the popup and
 * schedules dayGiftRunSpin(), which moves the Wheel and copies its angles to the sprites. Stop
 * draws the prize and brakes the wheel towards it; once at rest, the wheel fades and a chain of
 * callbacks shows the image, then the amount, then the Get button. The steps after Stop share the
 * prize through m_motion.sector(), so m_motion must not be reset before Get has paid.
 */
#include "menu/wheel/DayGiftPopup.h"

#include <string>

#include "app/AppManager.h"
#include "app/config/VarList.h"
#include "engine/actions/Actions.h"
#include "kit/effects/Motions.h"
#include "kit/util/Random.h"
#include "kit/widgets/GxTiledSprite.h"
#include "menu/Style.h"

namespace orb {
namespace {

constexpr float kSpinSoundInterval = 1.5f;
constexpr float kWheelFadeTime = 1.01f;
constexpr std::uint8_t kFadedWheel = 15;
constexpr float kGrowTime = 0.3f;

/// Shows the node growing from nothing to the scale it has.
void growIn(
    Node& node, std::function<void()> then = [] {}) {
    // Read before the scale is zeroed, as it is the size to grow back to. A node must not be grown
    // again while still growing, or its half-grown scale would become the target.
    const float scale = node.getScaleX();
    node.setScale(0);
    node.setVisible(true);
    node.runAction(act::sequence(act::scaleTo(kGrowTime, scale), act::call(std::move(then))));
}

RefPtr<GxTiledSprite> makePrizeImage() {
    auto image = makeRef<GxTiledSprite>();
    // Frames go in by slot order, so a sector number is also the tile index of its prize.
    for (const PrizeSlot& prize : kPrizeSlots) image->addFrame(spriteFrames().get(prize.image));
    return image;
}

}  // namespace

DayGiftPopup::DayGiftPopup(VtLayer& screen, std::function<void()> onDone) : m_onDone(std::move(onDone)) {
    Node* board = add(makeSprite("menu/spin_popup.webp"), {360, 600});
    // Not moved from, since dayGiftGetItem() still calls m_onDone.
    m_giftCloseButton = board->add(screen.makeButton("common/btn_close.webp", m_onDone), {574, 750});
    m_giftCloseButton->setDisabledImageAutoCreate();
    m_wheel = board->add(makeSprite("menu/spin.webp"), {292, 457});
    // The needle turns about a point 80/106 of the way up its image, not about its centre.
    m_needle = board->add(anchored(makeSprite("menu/needle.webp"), {0.5f, 80 / 106.0f}), {287, 710});

    m_stopButton = board->add(screen.makeButton("menu/btn_stop_on.webp", [this] { dayGiftStopSpin(); }), {287, 112});
    m_stopButton->setDisabledImage(makeSprite("menu/btn_stop_off.webp"));
    // Shares its position with the Stop button; only one of the two is visible at a time.
    m_getButton = board->add(screen.makeButton("menu/btn_get.webp", [this] { dayGiftGetItem(); }), {287, 112});
    m_getButton->setDisabledImageAutoCreate();
    m_getButton->runAction(act::pulse(1.03f));

    m_prizeImage = board->add(makePrizeImage(), {287, 500});
    m_prizeTimes = board->add(makeSprite("common/text_x.webp"), {256, 364});
    m_prizeCount = board->add(anchored(makeNumber(69), kAnchorLeft), {290, 364});
}

void DayGiftPopup::dayGiftStartSpin() {
    // The popup is reused, so each spin begins with a fresh Wheel at full speed and undoes what
    // the last one left: the faded wheel, the disabled buttons and the visible prize.
    m_motion = {};
    m_spinSoundTimer = 0;
    m_wheel->setOpacity(kOpaque);
    m_wheel->setRotation(0);
    m_giftCloseButton->setEnabled(true);
    m_stopButton->setEnabled(true);
    m_stopButton->setVisible(true);
    for (Node* node : std::initializer_list<Node*>{m_getButton, m_prizeImage, m_prizeTimes, m_prizeCount}) {
        node->setVisible(false);
    }
    schedule(&DayGiftPopup::dayGiftRunSpin, kFrameTime);
}

void DayGiftPopup::dayGiftRunSpin(float dt) {
    // Once the popup is hidden the timer ends itself; the next dayGiftStartSpin() schedules it
    // anew.
    if (!isShown()) return unschedule(&DayGiftPopup::dayGiftRunSpin);

    m_spinSoundTimer += dt;
    if (m_spinSoundTimer >= kSpinSoundInterval) {
        m_spinSoundTimer = 0;
        app().playSoundEffect("SND_MENU_DAY_GIFT_RUN");
    }
    m_motion.step(dt);
    m_wheel->setRotation(m_motion.angle());
    m_needle->setRotation(m_motion.needleAngle());
    // Called once per spin, because dayGiftShowItem() unschedules this timer first.
    if (m_motion.isAtRest()) dayGiftShowItem();
}

void DayGiftPopup::dayGiftStopSpin() {
    m_stopButton->setEnabled(false);
    // Also makes canClose() false, which keeps the popup open until Get has paid.
    m_giftCloseButton->setEnabled(false);
    // The prize is settled here, not by where the wheel happens to halt; braking only plays the
    // result out.
    m_motion.brakeTowards(pickPrizeSlot(vtutils::rand()));

    // If midnight has passed unnoticed, the gift being taken is the new day's.
    app().changeDay(app().getTime());
    saveData().setDayGetend(true);
    app().saveSaveData();
}

void DayGiftPopup::dayGiftShowItem() {
    unschedule(&DayGiftPopup::dayGiftRunSpin);
    m_wheel->runAction(
        act::sequence(act::fadeTo(kWheelFadeTime, kFadedWheel), act::call([this] { dayGiftShowItem_item(); })));
}

void DayGiftPopup::dayGiftShowItem_item() {
    m_prizeImage->setTileIndex(m_motion.sector());
    growIn(*m_prizeImage, [this] { dayGiftShowItem_cnt(); });
}

void DayGiftPopup::dayGiftShowItem_cnt() {
    m_prizeCount->setString(std::to_string(vars().getDayGift_ItemCount(m_motion.sector())));
    // The sign and the number grow together, but only the number carries the next step, so the
    // chain goes on once.
    growIn(*m_prizeTimes);
    growIn(*m_prizeCount, [this] { dayGiftShowItem_end(); });
}

void DayGiftPopup::dayGiftShowItem_end() {
    m_stopButton->setVisible(false);
    m_getButton->setVisible(true);
    m_getButton->setEnabled(true);
}

void DayGiftPopup::dayGiftGetItem() {
    const int sector = m_motion.sector();
    // Pays the same amount that dayGiftShowItem_cnt() put on screen, as both look it up by sector.
    saveData().addAmount(kPrizeSlots.at(sector).wallet, vars().getDayGift_ItemCount(sector));
    app().saveSaveData();
    m_getButton->setEnabled(false);
    // Has to precede m_onDone(), since the menu's delayed close goes ahead only if canClose() is
    // true.
    m_giftCloseButton->setEnabled(true);
    m_onDone();
}

}  // namespace orb
