#pragma once

#include <mutex>

namespace orb {

class ULock {
public:
    virtual ~ULock() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;

    /// For std::lock_guard.
    void lock() { Lock(); }
    void unlock() { Unlock(); }
};

/// Not recursive.
class UMutex final : public ULock {
public:
    void Lock() override { m_mutex.lock(); }
    void Unlock() override { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};

}  // namespace orb
