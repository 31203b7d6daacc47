/*
 * Moves a panel between a place on the screen and one just outside its edge, and tracks this as
 * closed, moving or open. Both show and hide go through slideTo, whose callback sets the final
 * state on arrival. Buttons and swipes are accepted only in the open state, so nothing reacts
 * during a slide.
 */
#include "menu/panels/SlidePanel.h"

#include "app/AppManager.h"
#include "engine/actions/Actions.h"
#include "menu/Style.h"

namespace orb {
namespace {

constexpr float kWidth = 489;
constexpr float kSlideTime = 0.25f;
constexpr float kSettleTime = 0.01f;

/// A finger must go this far outwards before the panel follows it, or closes.
constexpr float kSwipeDistance = 70;
constexpr std::int64_t kSwipeTimeMs = 500;
constexpr float kFollowShare = 0.3f;

}  // namespace

// A left panel rests at x 0 and hides at -489; a right one rests 489 short of the design width and
// hides at that width.
SlidePanel::SlidePanel(VtLayer& screen, Node& backdrop, Edge edge)
    : m_screen(screen),
      m_backdrop(backdrop),
      m_openX(edge == Edge::Left ? 0 : kDesignSize.width - kWidth),
      m_outward(edge == Edge::Left ? -1 : 1) {
    const RefPtr<Sprite> picture = makeSprite("menu/slide.webp");
    picture->setFlippedX(edge == Edge::Right);
    initWithNormalSprite(picture, nullptr, nullptr, [this](const Click& click) { return onSwipe(click); });
    setAnchorPoint({0, 0});
    setPositionX(m_openX + m_outward * kWidth);
    GxTouchSprite::setVisible(false);
}

ClickOptions SlidePanel::whileOpen(std::string_view sound) const {
    return {.guard = [this] { return isOpen(); }, .sound = sound};
}

void SlidePanel::addCloseButton(std::string_view frame, float x) {
    const auto close = [this] { hide(); };
    addRow(frame, 1066, close, kPanelCloseSound)->setPositionX(x);
}

void SlidePanel::show() {
    m_backdrop.setVisible(true);
    setVisible(true);
    slideTo(m_openX, [this] { m_state = State::Open; });
}

// Also works during a slide: the panel turns round from where it is.
void SlidePanel::hide() {
    if (!isClosed()) slideTo(m_openX + m_outward * kWidth, [this] { hideAtOnce(); });
}

void SlidePanel::hideAtOnce() {
    if (isClosed()) return;
    stopAllActions();
    m_backdrop.setVisible(false);
    setVisible(false);
    setPositionX(m_openX + m_outward * kWidth);
    m_state = State::Closed;
}

void SlidePanel::slideTo(float x, std::function<void()> arrived) {
    m_state = State::Moving;
    // Drops the earlier slide along with its callback; otherwise a show cut short by hide could
    // still mark the panel open.
    stopAllActions();
    runAction(act::sequence(act::moveTo(kSlideTime, {x, 0}), act::delay(kSettleTime), act::call(std::move(arrived))));
}

bool SlidePanel::onSwipe(const Click& click) {
    if (!m_screen.m_touchInput || !isOpen()) return false;
    if (click.phase == ClickPhase::Began) m_touchStartMs = app().m_nowMs;

    // Positive means outwards on either side: on a left panel, a finger going from 300 to 200
    // gives -100 * -1 = 100.
    const float travel = (click.touch->location.x - click.touch->startLocation.x) * m_outward;
    const bool swiping = click.inside && travel > kSwipeDistance;
    if (swiping && click.released() && app().m_nowMs - m_touchStartMs < kSwipeTimeMs) {
        app().playSoundEffect(kPanelCloseSound);
        hide();
    } else if (click.released() || !click.inside) {
        // A slow, short or straying swipe puts the panel back at its open place.
        setPositionX(m_openX);
    } else if (swiping) {
        // The panel lags behind the finger: a travel of 100 shifts it by 30.
        setPositionX(m_openX + m_outward * travel * kFollowShare);
    }
    return click.inside;
}

}  // namespace orb
