#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdlib>
#include <future>
#include <thread>

namespace orb {
namespace {

using SlotFunction = std::uintptr_t* (*)();

/// Keeps a thread alive whose block of the slot library begins 16 bytes into a page, as a block of the allocator's
/// does when it is the first of its page, with a heap allocation that only the slot points to. Threads are made one
/// after another until one is so placed; the freed blocks wait in quarantine, so each thread gets a new one.
class PlacedThread {
public:
    PlacedThread() {
        void* library = dlopen(ORBVALE_TLS_SLOT, RTLD_NOW);
        if (library == nullptr) return;
        const auto slot = reinterpret_cast<SlotFunction>(dlsym(library, "threadSlot"));
        for (int attempt = 0; attempt < 20000 && !m_thread.joinable(); ++attempt) {
            std::promise<bool> placed;
            std::thread thread([&placed, slot, release = m_release.get_future()] {
                std::uintptr_t* block = slot();
                const bool atPageStart = reinterpret_cast<std::uintptr_t>(block) % 4096 == 16;
                if (atPageStart) block[1] = reinterpret_cast<std::uintptr_t>(std::malloc(48));
                placed.set_value(atPageStart);
                if (!atPageStart) return;
                release.wait();
                std::free(reinterpret_cast<void*>(block[1]));
            });
            if (placed.get_future().get()) {
                m_thread = std::move(thread);
            } else {
                thread.join();
                m_release = {};
            }
        }
    }
    ~PlacedThread() {
        if (!m_thread.joinable()) return;
        m_release.set_value();
        m_thread.join();
    }
    PlacedThread(const PlacedThread&) = delete;
    PlacedThread& operator=(const PlacedThread&) = delete;

    [[nodiscard]] bool running() const { return m_thread.joinable(); }

private:
    std::promise<void> m_release;
    std::thread m_thread;
};

TEST(LeakCheck, SurvivesAThreadWhoseDynamicBlockBeginsJustPastAPageStartAndScansThatBlock) {
    const PlacedThread thread;
    ASSERT_TRUE(thread.running());
    // The check dies here if it takes the allocator's header for the C library's; and it reports the slot's
    // allocation if it does not scan the block.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

TEST(LeakCheck, StillFindsALeakBesideSuchAThread) {
    const PlacedThread thread;
    ASSERT_TRUE(thread.running());
    // Made on a thread that then ends, so that no stack or register of a living thread holds the address; kept
    // inverted, so that no word in memory points to the allocation.
    std::uintptr_t hidden = 0;
    std::thread([&hidden] { hidden = ~reinterpret_cast<std::uintptr_t>(std::malloc(64)); }).join();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 1);
    std::free(reinterpret_cast<void*>(~hidden));
}

}  // namespace
}  // namespace orb
