#include <limits>

#include "KitTest.h"
#include "kit/effects/Motions.h"
#include "kit/effects/ProgressTimerProc.h"

namespace orb {
namespace {

using Values = std::vector<std::int64_t>;

class Motion : public KitTest {
protected:
    static ProgressTimerProc::Callback into(Values& values) {
        return [&values](Node*, std::int64_t value) { values.push_back(value); };
    }

    RefPtr<ProgressTimerProc> m_holder = ProgressTimerProc::create();
    Values m_steps;
    Values m_ends;
};

TEST_F(Motion, ATweenReportsEachValueOnTheWayAndThenTheEnd) {
    m_holder->addProgressTimer(1, 0, 100, nullptr, into(m_ends), into(m_steps));
    m_holder->setPaused(true);
    step(10);
    m_holder->setPaused(false);
    step(60);
    ASSERT_EQ(m_steps.size(), 60U);
    EXPECT_EQ(Values(m_steps.begin(), m_steps.begin() + 7), (Values{1, 3, 5, 6, 8, 10, 11}));
    EXPECT_EQ(m_steps.back(), 99);
    EXPECT_EQ(m_ends, Values{});
    step(5);
    EXPECT_EQ(m_ends, Values{100});
}

TEST_F(Motion, TweensRunDownStandStillEndAtOnceAndSpanAnything) {
    using Limits = std::numeric_limits<std::int64_t>;
    m_holder->addProgressTimer(0.5f, 3, 0, nullptr, into(m_ends), into(m_steps));
    m_holder->addProgressTimer(0.2f, 7, 7, nullptr, into(m_ends), into(m_steps));
    m_holder->addProgressTimer(0, 0, 9, nullptr, into(m_ends), into(m_steps));
    m_holder->addProgressTimer(0.7f, Limits::min(), Limits::max(), nullptr, into(m_ends), nullptr);
    wait(1);
    EXPECT_EQ(m_steps, (Values{2, 1}));
    EXPECT_EQ(m_ends, (Values{9, 7, 0, Limits::max()}));
}

TEST_F(Motion, ACallbackMayAddTweensAndDestroyTheHolder) {
    const auto destroy = [this](Node*, std::int64_t) {
        m_holder->destroy();
        m_holder.reset();
    };
    const auto addMore = [&](Node*, std::int64_t) {
        m_holder->addProgressTimer(0, 0, 1, nullptr, into(m_ends), nullptr);
        m_holder->addProgressTimer(0, 0, 2, nullptr, destroy, nullptr);
        m_holder->addProgressTimer(0, 0, 3, nullptr, into(m_ends), nullptr);
    };
    m_holder->addProgressTimer(0, 0, 0, nullptr, addMore, nullptr);
    m_holder->step(kFrameTime);
    EXPECT_EQ(m_ends, Values{});
    m_holder->step(kFrameTime);
    EXPECT_EQ(m_ends, Values{1});
}

TEST_F(Motion, ABurstWaitsPlaysItsFramesAndGoes) {
    addFrame("spark01", {1, 1});
    addFrame("spark02", {2, 2});
    const RefPtr<Sprite> burst = makeBurst(numberedFrames("spark{:02}", 1, 2), 0.1f, 0.2f);
    show(Node::create())->addChild(burst);
    wait(0.15f);
    EXPECT_FALSE(burst->isVisible());
    wait(0.2f);
    EXPECT_TRUE(burst->isVisible());
    EXPECT_EQ(burst->getContentSize(), Size(2, 2));
    wait(0.1f);
    EXPECT_EQ(burst->getParent(), nullptr);
}

}  // namespace
}  // namespace orb
