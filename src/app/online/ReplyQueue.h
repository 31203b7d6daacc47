#pragma once

#include <deque>
#include <optional>
#include <string>

#include "kit/thread/UMutex.h"

namespace orb {

/// Carries the service's replies from any thread to the main thread.
class ReplyQueue {
public:
    /// Dropped while the queue is closed.
    void push(std::string reply);
    /// Takes out the oldest reply and every waiting copy of it.
    std::optional<std::string> take();
    /// Closing also drops what is waiting.
    void setOpen(bool open);

private:
    UMutex msglock;
    std::deque<std::string> m_replies;
    bool m_open = true;
};

}  // namespace orb
