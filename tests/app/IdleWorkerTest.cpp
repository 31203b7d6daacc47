/*
 * Checks that the notice poll takes its worker's result only after the worker has stopped, and
 * that the pause thread can be stopped twice.
 */
#include "app/CoreTest.h"

namespace orb {
namespace {

using IdleWorkerTest = CoreTest;

TEST_F(IdleWorkerTest, TheNoticePollWaitsForItsWorkerToStopAndTakesWhatItFound) {
    launch();
    for (const bool found : {false, true}) {
        app().startNotice();
        wait(2);
        EXPECT_TRUE(app().m_noticeStarted);
        app().m_startThread.noticeFound = found;
        // The flag is set to the opposite of the expected result, so a change can only come from
        // the poll, and no change shows that it did nothing.
        app().m_noticeReady = !found;
        wait(2);
        EXPECT_EQ(app().m_noticeReady, !found) << "it polls on while its worker runs";

        app().m_startThread._stop();
        wait(0.5f);
        EXPECT_EQ(app().m_noticeReady, found);
        app().m_noticeReady = !found;
        wait(1);
        EXPECT_EQ(app().m_noticeReady, !found) << "it stopped polling";
    }
    EXPECT_TRUE(app().startPauseThread());
    app().stopPauseThread();
    app().stopPauseThread();
    EXPECT_TRUE(app().m_pauseThread.stopped);
}

}  // namespace
}  // namespace orb
