#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace orb {

/// Runs _Run() on a thread of its own. A subclass whose body uses its members calls Close() in its own destructor.
class UThread {
public:
    UThread() = default;
    virtual ~UThread();

    /// False if no thread could be made, or the last one has not been closed.
    bool StartThread();
    /// Runs the function on a thread that nobody waits for.
    static bool StartThread(std::function<void()> function);
    /// Clears `running` and waits for the body to end. Gives 0, or the error number of the wait.
    int Close();

    static void ThreadSleep(int ms);
    /// Ends the calling thread.
    [[noreturn]] static void _Thread_Exit_Handler(int signal);

    /// Once started, the object belongs to its thread, which deletes it. Cleared by objects that have an owner.
    bool autoDelete = true;
    /// The body goes on while this is set. Starting sets it.
    std::atomic<bool> running = false;

protected:
    virtual void _Run() {}

private:
    std::thread m_thread;
};

}  // namespace orb
