#include "desktop/host/Toasts.h"

#include <cmath>

#include "app/AppManager.h"
#include "app/Core.h"
#include "engine/nodes/DrawNode.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "kit/util/Text.h"

namespace orb {
namespace {

constexpr std::string_view kNodeName = "toast";
constexpr float kFontSize = 28;
constexpr float kMaxTextWidth = 600;
constexpr float kBottom = 190;
constexpr float kCornerRadius = 22;
constexpr Color4 kFill{18, 14, 44, 240};
constexpr Color4 kRim{232, 190, 104, 255};

/// The outline that keeps kCornerRadius away from a box around the origin.
std::vector<Vec2> roundedOutline(Size box) {
    constexpr int kSteps = 6;
    std::vector<Vec2> outline;
    for (int quarter = 0; const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec2 corner(side.x * box.width / 2, side.y * box.height / 2);
        for (int step = 0; step <= kSteps; ++step) {
            const float angle = toRadians(90.0f * (quarter * kSteps + step) / kSteps);
            outline.push_back(corner + Vec2(std::cos(angle), std::sin(angle)) * kCornerRadius);
        }
        ++quarter;
    }
    return outline;
}

RefPtr<Node> makeToast(std::string_view text) {
    const auto label = Label::create(text, kFontSize);
    if (label->getContentSize().width > kMaxTextWidth) label->setDimensions({kMaxTextWidth, 0});
    const Size size = label->getContentSize();

    const auto panel = DrawNode::create();
    panel->drawPolygon(roundedOutline({size.width + 12, size.height - 12}), kFill, 2, kRim);
    panel->setPosition({g_designSize.width / 2, kBottom + size.height / 2});
    panel->setName(kNodeName);
    panel->addChild(label);
    return panel;
}

}  // namespace

void Toasts::show(std::string_view text, float seconds) {
    hide();
    if (text.empty()) return;
    m_text = text;
    director().getOverlay().addChild(makeToast(text));
    m_timers.scheduleOnce(this, &Toasts::hide, seconds);
}

void Toasts::hide() {
    m_text.clear();
    Node& overlay = director().getOverlay();
    overlay.removeChild(overlay.getChildByName(kNodeName));
}

std::string hostText(std::string_view key, std::string_view detail) {
    std::string text = localText(key);
    vtutils::ReplaceString(text, "%s", detail);
    return text;
}

}  // namespace orb
