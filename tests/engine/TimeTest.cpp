/*
 * Checks timers, the director's fixed steps and actions on simulated time. Tests advance it with
 * step, in frames of kFrameTime, or with wait, in seconds, so the expected values follow from
 * counting frames of 1/60 s. Callbacks append single letters to m_log, whose order and number show
 * which of them ran and when.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineTest.h"

namespace orb {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class TimeTest : public EngineTest {
protected:
    Node* m_node = show(Node::create());
    std::string m_log;

    ActionPtr note(char mark) {
        return act::call([this, mark] { m_log += mark; });
    }
};

struct Ticker {
    void tick(float elapsed) { ticks.push_back(elapsed); }

    std::vector<float> ticks;
    Timers timers;
};

TEST_F(TimeTest, SchedulingAgainChangesTheIntervalAndMakesNoSecondTimer) {
    Ticker ticker;
    ticker.timers.schedule(&ticker, &Ticker::tick, 1);
    // The same object and method mean the same timer, so this replaces the interval of 1 s. The
    // twelve frames below are 0.2 s, which gives two ticks.
    ticker.timers.schedule(&ticker, &Ticker::tick, 0.1f);
    step(12);
    ticker.timers.schedule(&ticker, &Ticker::tick, 0.02f);
    // One frame, 0.0167 s, falls short of 0.02. The second brings 0.0333 s, and the tick is given
    // that whole time, not the interval.
    step(2);
    EXPECT_THAT(ticker.ticks, ElementsAre(FloatNear(0.1, 1e-4), FloatNear(0.1, 1e-4), FloatNear(2 * kFrameTime, 1e-4)));
}

TEST_F(TimeTest, TimersMayAddRemoveAndDestroyWhileTheyAreWalked) {
    auto doomed = std::make_unique<Timers>();
    Timers timers;
    timers.schedule("a", 0, [&](float) {
        m_log += 'a';
        timers.unschedule("b");
        // Replaces the timer that is running. The new a and c both wait for the next step.
        timers.scheduleOnce("a", 0, [&](float) { m_log += 'A'; });
        timers.schedule("c", 0, [&](float) { m_log += 'c'; });
    });
    timers.schedule("b", 0, [&](float) { m_log += 'b'; });
    doomed->schedule("first", 0, [&](float) {
        // The callback still uses its captures after its owner is gone, so a running callback has
        // to outlive the Timers that held it. second must not run any more.
        doomed.reset();
        m_log += 'd';
    });
    doomed->schedule("second", 0, [&](float) { m_log += 'X'; });
    step(3);
    // The steps give "ad", "Ac" and "c": A runs once, and c is what stays scheduled.
    EXPECT_EQ(m_log, "adAcc");
    EXPECT_EQ(scheduler().size(), 1u);
}

TEST_F(TimeTest, ANodesTimersRunOnlyOnStageAndDieWithIt) {
    RefPtr<Node> node = Node::create();
    node->schedule("tick", 0, [&](float) { m_log += 't'; });
    node->runAction(act::forever(note('a')));
    // Off stage, neither the timer nor the action runs. On stage each step gives one a and one t,
    // so forever makes a single round a step even when its action takes no time.
    step();
    m_node->addChild(node);
    step();
    node->pause();
    step();
    node->resume();
    step();
    EXPECT_EQ(m_log, "atat");
    node->removeFromParent(false);
    node.reset();
    EXPECT_EQ(scheduler().size(), 0u);
}

TEST_F(TimeTest, TheGameKeepsItsPaceOnAnyScreen) {
    std::mt19937 random(1);
    std::uniform_real_distribution jitter(-0.002, 0.002);
    double late = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // Takes back the last frame's error, at most 0.0018 s, so that errors do not pile up. Each
        // frame must still give exactly one step.
        const double earlier = std::exchange(late, jitter(random) * 0.9);
        ASSERT_EQ(director().advance(kFrameTime + late - earlier), 1) << "frame " << frame;
    }
    for (const int rate : {30, 50, 75, 144, 240}) {
        int steps = 0;
        // Ten seconds are worth about 600 steps at each rate: two a frame at 30 Hz, one in four
        // frames at 240 Hz.
        for (int frame = 0; frame < 10 * rate; ++frame) steps += director().advance(1.0 / rate);
        EXPECT_NEAR(steps, 600, 2) << rate << " Hz";
    }
    // A stall of 30 s would be worth 1800 steps. The surplus must be dropped, not saved up for the
    // next frame.
    EXPECT_LT(director().advance(30), 10);
    EXPECT_LE(director().advance(kFrameTime), 1);

    // What the window sleeps for when a frame comes early.
    director().end();
    EXPECT_EQ(director().advance(kFrameTime / 4), 0);
    EXPECT_NEAR(director().timeToNextStep(), kFrameTime * 3 / 4, 1e-6);
}

TEST_F(TimeTest, ASequenceCarriesSpareTimeOverAndEndsExactly) {
    m_node->runAction(
        act::sequence(act::delay(0.025f), act::together(act::moveTo(0.1f, {60, 0}), act::fadeTo(0.05f, 7)), note('m'),
                      act::repeat(act::sequence(act::rotateBy(0.1f, 90, ease::backOut), note('r')), 2), act::hide()));
    step(3);
    // Three frames are 0.05 s, of which the delay takes 0.025, so the move is a quarter done: 60 *
    // 0.25 = 15. With the delay's spare 0.0083 s lost, it would be at 10.
    EXPECT_NEAR(m_node->getPosition().x, 15, 0.01);
    wait(1);
    EXPECT_EQ(m_log, "mrr");
    EXPECT_EQ(m_node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(m_node->getOpacity(), 7);
    EXPECT_EQ(m_node->getRotation(), 180);
    EXPECT_FALSE(m_node->isVisible());
    EXPECT_EQ(m_node->getNumberOfRunningActions(), 0);
}

TEST_F(TimeTest, InstantStepsThatAreDueOutliveTheirNodeButTimedOnesDoNot) {
    m_node->add(Node::create())
        ->runAction(
            act::sequence(act::delay(0.01f), act::removeSelf(), note('a'), note('b'), act::delay(0), note('X')));
    step(3);
    // a and b fall due in the same step as removeSelf and still run. A delay of 0 counts as timed,
    // so X is never reached.
    EXPECT_EQ(m_log, "ab");
    EXPECT_TRUE(m_node->getChildren().empty());
    EXPECT_EQ(scheduler().size(), 0u);
}

TEST_F(TimeTest, MovesAddUpTurnsGoTheShortWayAndTagsStopOneAction) {
    m_node->setRotation(350);
    m_node->runAction(act::moveBy(0.5f, {100, 0}));
    m_node->runAction(act::moveBy(0.5f, {0, 40}));
    m_node->runAction(act::rotateTo(1, 10));
    m_node->runAction(act::scaleTo(1, 3), 5);
    wait(0.25f);
    m_node->stopActionByTag(5);
    wait(0.25f);
    EXPECT_NEAR((m_node->getPosition() - Vec2(100, 40)).length(), 0, 0.01);
    // From 350 the short way to 10 is 20 degrees up; half of that reaches 360, which reads as 0.
    EXPECT_NEAR(m_node->getRotation(), 0, 0.01);
    // Stopped a quarter of the way from 1 to 3: 1 + 2 * 0.25.
    EXPECT_NEAR(m_node->getScaleX(), 1.5, 0.01);
}

TEST_F(TimeTest, EasesRunFromZeroToOneAndOnlySomeOvershoot) {
    const std::pair<Ease, bool> eases[] = {
        {ease::sineOut, false}, {ease::sineInOut, false}, {ease::backOut, true}, {ease::elasticOut, true}};
    for (const auto& [ease, overshoots] : eases) {
        float highest = 0;
        for (int i = 0; i <= 100; ++i) highest = std::max(highest, ease(i / 100.0f));
        EXPECT_NEAR(ease(0), 0, 1e-3);
        EXPECT_NEAR(ease(1), 1, 1e-3);
        // The margin of 0.05 keeps rounding near 1 from passing for an overshoot.
        EXPECT_EQ(highest > 1.05f, overshoots);
    }
}

TEST_F(TimeTest, AnAnimationShowsEachFrameInTurnAndKeepsTheLast) {
    addFrame("one", {1, 1});
    addFrame("two", {2, 2});
    Sprite* sprite = m_node->add(Sprite::create());
    sprite->runAction(act::animate({spriteFrames().get("one"), spriteFrames().get("two")}, 0.1f));
    // Five frames are 0.083 s, still within the first frame's 0.1 s.
    step(5);
    EXPECT_EQ(sprite->getSpriteFrame()->name, "one");
    wait(1);
    EXPECT_EQ(sprite->getSpriteFrame()->name, "two");
}

}  // namespace
}  // namespace orb
