#include "play/match/PingMonitor.h"

#include <algorithm>
#include <array>

namespace orb {
namespace {

constexpr int kMaxUnanswered = 4;
/// An answer earns one level for each of these delays that it keeps within.
constexpr std::array kDelayLimits{500, 1000, 3000, 5000};

}  // namespace

bool PingMonitor::notePing(std::int64_t now) {
    if (m_unanswered == kMaxUnanswered) {
        m_unanswered = m_level = 0;
        return false;
    }
    ++m_unanswered;
    m_sentAt = now;
    return true;
}

void PingMonitor::noteAnswer(std::int64_t now) {
    m_unanswered = 0;
    m_level = static_cast<int>(std::ranges::count_if(kDelayLimits, [&](int limit) { return now - m_sentAt <= limit; }));
}

}  // namespace orb
