#include "desktop/host/Toasts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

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
// Toasts hang from the top edge, in the band that the play screen leaves to a banner, narrow enough to pass between
// the menu's quit button and the shop's close button, and low enough to stay above the menu's row of buttons.
constexpr float kTop = 1272;
constexpr float kMaxTextWidth = 480;
constexpr float kMaxTextHeight = 110;
constexpr float kCornerRadius = 22;
/// A longer list stands in two columns, of a smaller size: in one, no size that reads would keep it in the band.
constexpr std::size_t kLongestColumn = 4;
/// Narrower than a text, to keep clear of the side panel's corner button as the columns reach down past it.
constexpr float kColumnsWidth = 440;
constexpr float kColumnGap = 24;
constexpr float kSmallestFontSize = 14;
/// A label's lines lie this many font sizes apart.
constexpr float kLineSpacing = 1.3f;
constexpr Color4 kFill{18, 14, 44, 240};
constexpr Color4 kRim{232, 190, 104, 255};

/// The outline that keeps kCornerRadius away from a box around `centre`.
std::vector<Vec2> roundedOutline(Size box, Vec2 centre) {
    constexpr int kSteps = 6;
    std::vector<Vec2> outline;
    for (int quarter = 0; const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec2 corner(side.x * box.width / 2, side.y * box.height / 2);
        for (int step = 0; step <= kSteps; ++step) {
            const float angle = toRadians(90.0f * (quarter * kSteps + step) / kSteps);
            outline.push_back(centre + corner + Vec2(std::cos(angle), std::sin(angle)) * kCornerRadius);
        }
        ++quarter;
    }
    return outline;
}

RefPtr<Node> makeColumns(const std::vector<std::string>& rows) {
    const std::size_t half = (rows.size() + 1) / 2;
    const float width = (kColumnsWidth - kColumnGap) / 2;
    const std::array<std::string, 2> texts{fmt::to_string(fmt::join(rows.begin(), rows.begin() + half, "\n")),
                                           fmt::to_string(fmt::join(rows.begin() + half, rows.end(), "\n"))};
    float fontSize = std::clamp(kMaxTextHeight / (half * kLineSpacing), kSmallestFontSize, kFontSize);
    std::array<RefPtr<Label>, 2> columns;
    // Both in one size, the one at which the wider fits its column unbroken.
    for (const bool fitted : {false, true}) {
        for (std::size_t i = 0; i < columns.size(); ++i) columns[i] = Label::create(texts[i], fontSize);
        const float widest = std::max(columns[0]->getContentSize().width, columns[1]->getContentSize().width);
        if (fitted || widest <= width) break;
        fontSize *= width / widest;
    }
    const float height = std::max(columns[0]->getContentSize().height, columns[1]->getContentSize().height);

    RefPtr<Node> both = Node::create();
    both->setContentSize({kColumnsWidth, height});
    both->setAnchorPoint({0.5f, 0.5f});
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Size size = columns[i]->getContentSize();
        columns[i]->setAlignment(TextAlign::Left);
        both->add(columns[i], {i * (width + kColumnGap) + size.width / 2, height - size.height / 2});
    }
    return both;
}

/// Anchored at its centre.
RefPtr<Node> makeText(std::string_view text) {
    const std::vector<std::string> rows = vtutils::str_split(text, '\n');
    if (rows.size() > kLongestColumn) return makeColumns(rows);
    const auto label = Label::create(text, kFontSize);
    if (label->getContentSize().width > kMaxTextWidth) label->setDimensions({kMaxTextWidth, 0});
    // A text that wraps onto many lines shrinks rather than reach down over the buttons.
    if (label->getContentSize().height > kMaxTextHeight) {
        label->setDimensions({std::min(label->getContentSize().width, kMaxTextWidth), kMaxTextHeight});
    }
    return label;
}

/// Its content size is the panel's, rim and all.
RefPtr<Node> makeToast(std::string_view text) {
    const RefPtr<Node> label = makeText(text);
    const Size lines = label->getContentSize();
    const Size box{lines.width + 12, lines.height - 12};
    const Size panelSize{box.width + 2 * kCornerRadius, box.height + 2 * kCornerRadius};
    const Vec2 centre(panelSize.width / 2, panelSize.height / 2);

    const auto panel = DrawNode::create();
    panel->setContentSize(panelSize);
    panel->drawPolygon(roundedOutline(box, centre), kFill, 2, kRim);
    panel->setPosition({(g_designSize.width - panelSize.width) / 2, kTop - panelSize.height});
    panel->setName(kNodeName);
    panel->add(label, centre);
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
