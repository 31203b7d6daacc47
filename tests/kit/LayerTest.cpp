#include "KitTest.h"
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "kit/layers/GxPopLayer.h"
#include "kit/layers/NodeTree.h"

namespace orb {
namespace {

constexpr Vec2 kScreenButton{100, 100};
constexpr Vec2 kYes{523, 497};
constexpr Vec2 kNo{197, 497};
constexpr Vec2 kOk{360, 497};
constexpr Vec2 kClose{650, 830};

class Layers : public KitTest {
protected:
    Layers() {
        addFrame("common/popup_panel.webp", GxPopLayer::kDefaultSize);
        for (const char* name : {"btn_close", "btn_yes", "btn_no", "btn_ok"}) {
            addFrame(std::string("common/") + name + ".webp", {80, 80});
        }
        m_screen = show(createLayer<VtLayer>());
        m_screen->add(m_screen->makeButton("common/btn_ok.webp", note("screen")), kScreenButton);
    }

    VtLayer* push(bool modal) {
        const auto layer = createLayer<VtLayer>();
        m_screen->addLayer(layer, modal);
        return layer;
    }
    /// One letter for each layer: "+" with input, "-" without.
    static std::string inputOf(std::initializer_list<const VtLayer*> layers) {
        std::string flags;
        for (const VtLayer* layer : layers) {
            flags += layer->m_touchInput != layer->m_keyInput ? '?' : layer->m_touchInput ? '+' : '-';
        }
        return flags;
    }

    VtLayer* m_screen = nullptr;
};

TEST_F(Layers, OnlyTheLayerDirectlyAboveDecidesAfterARemoval) {
    m_screen->setInputEnabled(false);
    EXPECT_FALSE(m_screen->removeLayer(nullptr));
    EXPECT_EQ(inputOf({m_screen}), "-");
    m_screen->setInputEnabled(true);

    VtLayer* a = push(false);
    EXPECT_EQ(inputOf({m_screen, a}), "++");
    EXPECT_FALSE(m_screen->isUpLayerExistAndModal());
    VtLayer* b = push(true);
    VtLayer* c = push(false);
    VtLayer* d = push(true);
    EXPECT_EQ(inputOf({m_screen, a, b, c, d}), "----+");

    m_screen->removeLayer(d);
    EXPECT_EQ(inputOf({m_screen, a, b, c}), "+-++");
    EXPECT_TRUE(m_screen->isUpLayerExistAndModal());

    m_screen->removeLayerLater(b);
    m_screen->removeLayerLater(c);
    m_screen->pause();
    step(2);
    EXPECT_EQ(inputOf({m_screen, a}), "++");
    EXPECT_EQ(m_screen->getChildren().size(), 2U);
}

TEST_F(Layers, APopupBlocksTheScreenUntilItIsAnswered) {
    const auto popup = GxPopLayer::createYesNo("one|two", note("yes"), note("no"));
    popup->setNoClickFunc(note("dismissed"));
    m_screen->addLayer(popup);
    EXPECT_EQ(popup->getMessageLabel()->getString(), "one\ntwo");

    tap(kScreenButton);
    tap(kClose);
    EXPECT_EQ(takeLog(), Log{});

    tap(kYes);
    step(2);
    tap(kScreenButton);
    EXPECT_EQ(takeLog(), (Log{"BTN_CLICK", "yes", "BTN_CLICK", "screen"}));
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(Layers, EachWayOutOfAPopupRunsItsOwnHandlers) {
    const auto question = [this] { return GxPopLayer::createYesNo("", note("yes"), note("no")); };
    const auto notice = [this] { return GxPopLayer::createOk("", note("ok")); };
    const auto closable = [this] {
        auto popup = GxPopLayer::create();
        popup->addOkBtnFrame("common/btn_ok.webp", {326, 83}, note("ok"));
        popup->addNoBtnFrame("common/btn_no.webp", {163, 83}, note("no"));
        popup->setHideClickFunc(note("hide"));
        return popup;
    };
    const std::optional<Vec2> backKey;
    const std::tuple<RefPtr<GxPopLayer>, std::optional<Vec2>, Log> cases[] = {
        {question(), kNo, {"BTN_CLICK", "no"}},      {question(), backKey, {"no"}},
        {notice(), kOk, {"BTN_CLICK", "ok"}},        {notice(), backKey, {"ok"}},
        {closable(), kClose, {"BTN_CLICK", "hide"}}, {closable(), backKey, {"no", "hide"}}};
    for (const auto& [popup, place, expected] : cases) {
        m_screen->addLayer(popup);
        place ? tap(*place) : pressBack();
        step(2);
        EXPECT_EQ(takeLog(), expected);
        EXPECT_FALSE(m_screen->isUpLayerExistAndModal());
    }
}

TEST_F(Layers, APopupOpenedByAnAnswerKeepsTheScreenBlockedAndMissesThatBackKey) {
    const auto openSecond = [this] { m_screen->addLayer(GxPopLayer::createOk("", note("second"))); };
    m_screen->addLayer(GxPopLayer::createOk("", note("lowest")));
    m_screen->addLayer(GxPopLayer::createOk("", openSecond));
    pressBack();
    step(2);
    EXPECT_EQ(takeLog(), Log{});
    for (const char* answer : {"second", "lowest"}) {
        EXPECT_EQ(inputOf({m_screen}), "-");
        pressBack();
        step(2);
        EXPECT_EQ(takeLog(), Log{answer});
    }
    EXPECT_EQ(inputOf({m_screen}), "+");
}

TEST_F(Layers, AnUnansweredPopupIsDismissedOnceWhileItsOwnerStillStands) {
    auto popup = GxPopLayer::create();
    popup->setNoClickFunc([this] { m_log.push_back(std::to_string(m_screen->getChildren().size()) + " children"); });
    m_screen->addLayer(std::exchange(popup, nullptr));
    show(Node::create());
    EXPECT_EQ(takeLog(), Log{"2 children"});

    GxPopLayer::create()->setNoClickFunc(note("never pushed"));
    EXPECT_EQ(takeLog(), Log{"never pushed"});
}

TEST_F(Layers, ABlockerCoversAStretchedScreenAndTakesTouchesSilently) {
    m_ratio = {1, 0.5f};
    m_screen->init(true);
    const Node* blocker = m_screen->add(m_screen->makeSilentBlocker());
    EXPECT_EQ(blocker->getNodeToWorld().bounds(blocker->getContentRect()), Rect(Vec2{}, kDesignSize));
    tap(m_screen->convertToWorldSpace(kScreenButton));
    EXPECT_EQ(takeLog(), Log{});
}

TEST_F(Layers, PausingHoldsEveryDescendantButNotTheNode) {
    Node* grandchild = m_screen->add(Node::create())->add(Node::create());
    grandchild->runAction(act::call(note("grandchild")));
    m_screen->runAction(act::call(note("screen")));
    childAllPauseActionScheduler(m_screen);
    step(2);
    EXPECT_EQ(takeLog(), Log{"screen"});
    childAllResumeActionScheduler(m_screen);
    step(2);
    EXPECT_EQ(takeLog(), Log{"grandchild"});
}

TEST_F(Layers, OnlyMarkedAndShownNodesContainATouch) {
    Node* parent = m_screen->add(Node::create(), {300, 300});
    Node* target = parent->add(makeSprite("common/btn_ok.webp"), {50, 50});
    const Touch touch{.location = {385, 315}};
    EXPECT_FALSE(childContainTouch(m_screen, touch));
    char mark = 1;
    target->setUserData(&mark);
    EXPECT_TRUE(childContainTouch(m_screen, touch));
    EXPECT_FALSE(childContainTouch(m_screen, {.location = {395, 315}}));
    parent->setVisible(false);
    EXPECT_FALSE(childContainTouch(target, touch));
    EXPECT_EQ(getParentPos(target), Vec2(300, 300));
}

}  // namespace
}  // namespace orb
