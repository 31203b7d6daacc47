/*
 * Shows two scrolling texts, each with a tick box below it, and moves on when both are ticked. The
 * paragraphs are read from a dictionary and stacked into one node per panel. Each click flips a
 * mark and then starts or cancels a short delay; when that runs out, the acceptance is stored and
 * the next scene comes from sceneAfterTerms.
 */
#include "services/consent/AgreeScene.h"

#include <fmt/core.h>

#include "app/AppManager.h"
#include "app/host/HostCalls.h"
#include "engine/files/PropertyList.h"
#include "engine/nodes/NineSliceSprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "services/Opening.h"

namespace orb {
namespace {

constexpr Size kPanelSize{720, 480};
constexpr Rect kPanelMiddle{21, 21, 6, 6};
// Leaves the panel's 21-unit border free on every side: 720 - 2 * 21 = 678 and 480 - 2 * 21 = 438.
constexpr Size kTextWindow{678, 438};
constexpr float kFontSize = 28;
constexpr Color3 kPressedTint{207, 202, 95};
/// The panel is cream: a brown bar reads on it, and it stays up so that the player sees there is more to read.
constexpr ScrollView::Bar kTextBar{.width = 4, .margin = {2, 2}, .color = {96, 62, 24}, .autoHide = false};
constexpr float kLeaveDelay = 0.5f;
constexpr float kFadeSeconds = 0.5f;

RefPtr<ScrollView> makeScrollView(const RefPtr<Node>& text) {
    RefPtr<ScrollView> view = ScrollView::create();
    view->setContentSize(kTextWindow);
    view->setInnerContainerSize(text->getContentSize());
    view->setBounceEnabled(true);
    view->setBar(kTextBar);
    // A text shorter than the window hangs from its top.
    view->add(text, {0, view->getInnerContainerSize().height - text->getContentSize().height});
    return view;
}

}  // namespace

bool AgreeScene::init() {
    if (!VtLayer::init()) return false;
    // Has to be read before the panels are added, because makeText looks its paragraphs up here.
    m_agreeTexts = readDictionary("raw/agree_k.xml");
    addPanel({360, 1040}, {0, 93}, m_serviceCheckMark);
    addPanel({360, 400}, {100, 141}, m_personalCheckMark);
    reportScreen("AGREE");
    return true;
}

void AgreeScene::addPanel(Vec2 position, Paragraphs paragraphs, Sprite*& checkMark) {
    Node* panel = add(NineSliceSprite::createWithSpriteFrameName("agree/popup.webp", kPanelMiddle), position);
    panel->setContentSize(kPanelSize);
    panel->add(makeScrollView(makeText(paragraphs)), kPanelMiddle.origin());

    // `checkMark` refers to a member of the scene, so the handler may keep the reference after
    // this method returns. The member is filled in below, before a click can arrive.
    const auto toggle = [this, &checkMark] { onClick_Agree(*checkMark); };
    GxTouchSprite* box = panel->add(scaled(makeButton("agree/notice_check_00.webp", toggle), 1.5f), {360, -80});
    box->setSelectedImageTinted(kPressedTint, 1.01f, 200);
    checkMark = box->add(hidden(makeSprite("agree/notice_check_01.webp")), {49, 34});
}

RefPtr<Node> AgreeScene::makeText(Paragraphs paragraphs) const {
    RefPtr<Node> text = Node::create();
    float height = 0;
    // Runs from the last paragraph to the first because y grows upwards: the last lies at 0 and
    // each earlier one on top of those placed so far.
    for (int number = paragraphs.last; number >= paragraphs.first; --number) {
        const auto entry = m_agreeTexts.find(fmt::format("agree_cotent_{}", number));
        // A number without an entry is skipped and leaves no gap.
        if (entry == m_agreeTexts.end()) continue;
        // The height of 0 leaves the label free to grow with its wrapped lines; the measured
        // height then places the next paragraph.
        Label* label = text->add(Label::create(entry->second, kFontSize, {kTextWindow.width, 0}), {0, height});
        label->setAnchorPoint({0, 0});
        label->setAlignment(TextAlign::Left, TextVAlign::Top);
        label->setColor(kBlack);
        height += label->getContentSize().height;
    }
    text->setContentSize({kTextWindow.width, height});
    return text;
}

void AgreeScene::onClick_Agree(Sprite& checkMark) {
    checkMark.setVisible(!checkMark.isVisible());
    if (m_serviceCheckMark->isVisible() && m_personalCheckMark->isVisible()) {
        scheduleOnce(&AgreeScene::agreeEndTime, kLeaveDelay);
    } else {
        // Clearing a tick within the half second calls off the departure, and ticking it again
        // starts the full delay anew.
        unschedule(&AgreeScene::agreeEndTime);
    }
}

void AgreeScene::agreeEndTime() {
    // Keeps a box from being changed while the scene fades out.
    m_touchInput = false;
    app().setAgree(true);
    director().replaceScene(sceneAfterTerms(), kFadeSeconds);
}

void AgreeScene::onKeyReleased(KeyCode key) {
    // Leaving before agreeEndTime stores nothing, so firstScene shows the terms again at the next
    // launch.
    if (isBackKey(key)) director().requestEnd();
}

}  // namespace orb
