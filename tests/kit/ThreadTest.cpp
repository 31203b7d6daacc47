/*
 * Runs real threads to check three promises: a closed thread has finished its body and can start
 * again, a self-deleting one goes away after its run, and a mutex makes two threads take turns.
 */
#include <gtest/gtest.h>

#include <future>

#include "kit/thread/UMutex.h"
#include "kit/thread/UThread.h"

namespace orb {
namespace {

struct Worker : UThread {
    // The tests keep a worker on the stack, so the thread must not delete it.
    Worker() { autoDelete = false; }
    // The body uses this class's members, so it has to end before they are destroyed.
    ~Worker() override { Close(); }
    void _Run() override {
        while (running) std::this_thread::yield();
        ++runs;
    }
    int runs = 0;
};

TEST(Thread, CloseStopsTheBodyAndAllowsAnotherStart) {
    Worker worker;
    EXPECT_EQ(worker.Close(), 0);
    for (int run = 1; run <= 2; ++run) {
        ASSERT_TRUE(worker.StartThread());
        EXPECT_FALSE(worker.StartThread());
        EXPECT_EQ(worker.Close(), 0);
        EXPECT_EQ(worker.runs, run);
    }
}

TEST(Thread, ASelfDeletingThreadIsDeletedAfterItsRun) {
    struct Once : UThread {
        ~Once() override { deleted.set_value(ran); }
        void _Run() override { ran = true; }
        std::promise<bool> deleted;
        bool ran = false;
    };
    for (int i = 0; i < 200; ++i) {
        auto once = std::make_unique<Once>();
        // Taken before the start, because the object may already be gone when StartThread returns.
        auto deleted = once->deleted.get_future();
        ASSERT_TRUE(once.release()->StartThread());
        EXPECT_TRUE(deleted.get());
    }
}

TEST(Thread, AMutexKeepsAnotherThreadOut) {
    static constexpr int kSteps = 100'000;
    UMutex mutex;
    volatile int count = 0;
    const auto work = [&] {
        for (int i = 0; i < kSteps; ++i) {
            const std::lock_guard lock(mutex);
            count = count + 1;
        }
    };
    // The thread shares ownership of the promise, which therefore outlives set_value even if the
    // waiting test has already returned.
    const auto done = std::make_shared<std::promise<void>>();
    ASSERT_TRUE(UThread::StartThread([work, done] {
        work();
        done->set_value();
    }));
    work();
    done->get_future().wait();
    EXPECT_EQ(count, 2 * kSteps);
}

}  // namespace
}  // namespace orb
