/*
 * Shows a text on a strip along the top of the director's overlay and removes it after a delay.
 * The strip is found again by its name, which lets a new notice replace the old one and
 * shownNotice() read the current text.
 */
#include "kit/widgets/Notice.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "kit/widgets/Builders.h"

namespace orb {
namespace {

constexpr std::string_view kNodeName = "notice";
constexpr float kFontSize = 24;
constexpr float kMargin = 12;
constexpr Color3 kStrip{120, 16, 16};
constexpr std::uint8_t kStripOpacity = 230;

Label* labelOf(const Node* notice) {
    // Relies on the label being the strip's first child.
    return notice && !notice->getChildren().empty() ? dynamic_cast<Label*>(notice->getChildren().at(0).get()) : nullptr;
}

}  // namespace

void showNotice(std::string_view text) {
    Node& overlay = director().getOverlay();
    overlay.removeChild(overlay.getChildByName(kNodeName));
    // The width is 720 - 2 * 12 = 696; the height of 0 leaves it to the wrapped text.
    const auto label = Label::create(text, kFontSize, {kDesignSize.width - 2 * kMargin, 0});
    // A label 30 high gives a strip of 42, with 6 above and below the text.
    const Size size{kDesignSize.width, label->getContentSize().height + kMargin};

    const auto strip = Sprite::create();
    strip->setTextureRect({{}, size});
    strip->setColor(kStrip);
    strip->setOpacity(kStripOpacity);
    strip->setName(kNodeName);
    // Places the strip's centre: at a height of 42, y is 1280 - 21 = 1259 and the upper edge meets
    // the top of the design area.
    strip->setPosition({kDesignSize.width / 2, kDesignSize.height - size.height / 2});
    strip->add(label, size.center());
    // The timer belongs to the strip, so replacing a notice early does not shorten the time of the
    // next.
    strip->runAction(act::sequence(act::delay(kNoticeSeconds), act::removeSelf()));
    overlay.addChild(strip);
}

std::string shownNotice() {
    const Label* label = labelOf(director().getOverlay().getChildByName(kNodeName));
    return label ? label->getString() : std::string();
}

}  // namespace orb
