#pragma once

#include <deque>
#include <optional>
#include <string>

#include "kit/thread/UMutex.h"

namespace orb {

/// Carries the service's replies from any thread to the main thread.
class ReplyQueue {
public:
    /// Dropped once the queue is closed.
    void push(std::string reply);
    /// Takes out the oldest reply and every waiting copy of it.
    std::optional<std::string> take();
    void close();

private:
    UMutex msglock;
    std::deque<std::string> m_replies;
    bool m_closed = false;
};

}  // namespace orb
