/*
 * Checks how nodes are placed, how they enter and leave the stage and how input reaches them,
 * largely by comparing one string of events. Probes hold a reference to the fixture's log and
 * append to it from their callbacks, so the order of the words is the order of the calls. A test
 * builds a small tree under m_root, sends input or steps the clock, then reads and empties the log
 * with takeLog, so that a later check sees just what came since.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

/// Writes its name and each event into a shared log.
struct Probe : Node {
    Probe(std::string& log, std::string_view name) : log(log) {
        setName(name);
        touches.onBegan = [this](Touch&) {
            note("down");
            // Looked up at each touch, so a test can replace whenTouched after construction. False
            // declines the touch: no up or cancel follows for this probe.
            return whenTouched();
        };
        touches.onEnded = [this](Touch&) { note("up"); };
        touches.onCancelled = [this](Touch&) { note("cancel"); };
        allTouches.onBegan = [this](Touches) { note("all"); };
        keys.onReleased = [this](KeyCode) { note("key"); };
    }

    void note(std::string_view event) { log += getName() + '.' + std::string(event) + ' '; }

    std::string& log;
    std::function<bool()> whenTouched = [] { return true; };
    TouchListener touches;
    MultiTouchListener allTouches;
    KeyListener keys;
};

// Each override notes itself before it calls Node's, so whatever Node's version sets off is logged
// after it.
struct LifeProbe : Probe {
    using Probe::Probe;
    void onEnter() override { note("enter"), Node::onEnter(); }
    void onEnterTransitionDidFinish() override { note("entered"), Node::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { note("leave"), Node::onExitTransitionDidStart(); }
    void onExit() override { note("exit"), Node::onExit(); }
};

class SceneTest : public EngineTest {
protected:
    // A LifeProbe still on stage writes to m_log as it exits, and m_log is gone once the base
    // destructor runs, so the scenes must close here.
    ~SceneTest() override { director().closeScenes(); }

    Probe* addProbe(Node* parent, std::string_view name, int z = 0) {
        Probe* probe = parent->add(makeRef<Probe>(m_log, name), z);
        probe->touches.attach(*probe);
        return probe;
    }
    std::string takeLog() { return std::exchange(m_log, {}); }

    std::string m_log;
    Node* m_root = show(Node::create());
};

TEST_F(SceneTest, ChildrenArePlacedFromTheParentsCornerAndTurnClockwise) {
    Node* panel = m_root->add(Node::create(), {100, 100});
    panel->setContentSize({40, 20});
    panel->setAnchorPoint({0.5f, 0.5f});
    // The panel's middle sits at (100, 100), so its corner is at (100 - 20, 100 - 10).
    EXPECT_EQ(panel->convertToWorldSpace({}), Vec2(80, 90));
    panel->setRotation(90);
    // (40, 10) lies 20 to the right of the anchor; a clockwise quarter turn puts it 20 below.
    EXPECT_NEAR((panel->convertToWorldSpace({40, 10}) - Vec2(100, 80)).length(), 0, 1e-3);
    EXPECT_NEAR((panel->convertToNodeSpace({100, 80}) - Vec2(40, 10)).length(), 0, 1e-3);

    Layer* layer = m_root->add(Layer::create(), {10, 0});
    layer->setScale(0.5f);
    // The position moves the layer's corner, yet the scale works about its middle: 360 - 180 + 10
    // = 190 and 640 - 320 = 320 on a stage of 720 x 1280.
    EXPECT_EQ(layer->convertToWorldSpace({}), Vec2(190, 320));
    layer->setScale(0);
    // At scale 0 the layer shrinks to just this point and its transform has no inverse, so even a
    // hit here must miss.
    EXPECT_FALSE(layer->containsWorldPoint({370, 640}));
}

TEST_F(SceneTest, AFadeSwapsScenesBetweenStepsAndTakesNoInput) {
    m_root->add(makeRef<LifeProbe>(m_log, "old"));
    addProbe(m_root, "held");
    input().touchBegan({1, 1});
    EXPECT_EQ(takeLog(), "old.enter old.entered held.down ");

    const auto incoming = makeRef<LifeProbe>(m_log, "new");
    incoming->touches.attach(*incoming);
    director().replaceScene(Scene::create(incoming), 0.5f);
    // The swap waits for the next step, so neither scene has been told anything yet.
    EXPECT_EQ(takeLog(), "");
    step();
    EXPECT_EQ(takeLog(), "held.cancel old.leave new.enter ");
    // Falls within the fade, so it must leave no word in the log.
    tap({1, 1});
    wait(0.4f);
    EXPECT_EQ(takeLog(), "");
    wait(0.1f);
    tap({1, 1});
    EXPECT_EQ(takeLog(), "old.exit new.entered new.down new.up ");
}

TEST_F(SceneTest, AChildAddedWhileEnteringEntersOnce) {
    struct Grower : LifeProbe {
        using LifeProbe::LifeProbe;
        void onEnterTransitionDidFinish() override {
            // The parent is on stage already, but Node has not yet passed on the end of the
            // transition. One child comes before that call and one after it, and both must hear
            // each event once.
            add(makeRef<LifeProbe>(log, "early"));
            Node::onEnterTransitionDidFinish();
            add(makeRef<LifeProbe>(log, "late"));
        }
    };
    m_root->add(makeRef<Grower>(m_log, "parent"));
    EXPECT_EQ(takeLog(), "parent.enter early.enter early.entered late.enter late.entered ");
}

TEST_F(SceneTest, TouchesGoFrontToBackAndSingleListenersMaySwallowThem) {
    Probe* parent = addProbe(m_root, "parent");
    addProbe(parent, "top", 1)->whenTouched = [] { return false; };
    Probe* first = addProbe(parent, "first");
    addProbe(parent, "second");
    addProbe(parent, "under", -1)->touches.setEnabled(false);
    addProbe(parent, "bottom", -2);
    first->allTouches.attach(*first);
    input().touchBegan({1, 1});
    // Higher z goes first and, among equals, the later child. The parent comes after its children
    // of z 0 and up but before those below 0.
    EXPECT_EQ(takeLog(), "top.down second.down first.down parent.down bottom.down first.all ");
    input().cancelTouches();
    takeLog();

    first->touches.swallowsTouches = true;
    tap({1, 1});
    // first keeps the touch from those behind it and from its own allTouches; second, in front,
    // already has it and still gets its up.
    EXPECT_EQ(takeLog(), "top.down second.down first.down second.up first.up ");
}

TEST_F(SceneTest, ListenersMayComeAndGoDuringADispatch) {
    addProbe(m_root, "stays");
    Probe* victim = addProbe(m_root, "victim");
    Probe* killer = addProbe(m_root, "killer");
    // killer was added last and so is asked first. victim must then hear nothing, newcomer must
    // wait for a later touch, and killer gets no up although it claimed this one.
    killer->whenTouched = [=, this] {
        victim->removeFromParent();
        killer->removeFromParent();
        addProbe(m_root, "newcomer");
        return true;
    };
    tap({1, 1});
    EXPECT_EQ(takeLog(), "killer.down stays.down stays.up ");

    Probe* popup = addProbe(m_root, "popup");
    popup->keys.attach(*popup);
    popup->keys.onReleased = [=](KeyCode) { popup->removeFromParent(); };
    Probe* screen = addProbe(m_root, "screen", -1);
    screen->keys.attach(*screen);
    pressBack();
    EXPECT_EQ(takeLog(), "screen.key ");
}

}  // namespace
}  // namespace orb
