#include "app/online/ReplyQueue.h"

namespace orb {

void ReplyQueue::push(std::string reply) {
    const std::lock_guard lock(msglock);
    if (m_open) m_replies.push_back(std::move(reply));
}

std::optional<std::string> ReplyQueue::take() {
    const std::lock_guard lock(msglock);
    if (m_replies.empty()) return std::nullopt;
    std::string oldest = m_replies.front();
    std::erase(m_replies, oldest);
    return oldest;
}

void ReplyQueue::setOpen(bool open) {
    const std::lock_guard lock(msglock);
    m_open = open;
    if (!open) m_replies.clear();
}

}  // namespace orb
