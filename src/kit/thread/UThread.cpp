#include "kit/thread/UThread.h"

#include <pthread.h>

#include <cerrno>
#include <memory>
#include <system_error>

namespace orb {
namespace {

/// Not joinable if the system has no thread to give.
std::thread launch(std::function<void()> body) {
    try {
        return std::thread(std::move(body));
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace

UThread::~UThread() {
    if (Close() != 0) m_thread.detach();
}

bool UThread::StartThread() {
    if (m_thread.joinable()) return false;
    running = true;
    bool started = false;
    if (autoDelete) {
        // The object may be gone before this call returns, so it never holds the handle.
        started = StartThread([this] { std::unique_ptr<UThread>(this)->_Run(); });
    } else {
        m_thread = launch([this] { _Run(); });
        started = m_thread.joinable();
    }
    if (!started) running = false;
    return started;
}

bool UThread::StartThread(std::function<void()> function) {
    std::thread thread = launch(std::move(function));
    if (!thread.joinable()) return false;
    thread.detach();
    return true;
}

int UThread::Close() {
    if (!m_thread.joinable()) return 0;
    running = false;
    if (m_thread.get_id() == std::this_thread::get_id()) return EDEADLK;
    m_thread.join();
    return 0;
}

void UThread::ThreadSleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void UThread::_Thread_Exit_Handler(int) {
    pthread_exit(nullptr);
}

}  // namespace orb
