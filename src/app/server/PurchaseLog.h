#pragma once

#include <string_view>

namespace orb {

/// Sends one 40-byte message to the purchase-log server, from a thread of its own. Each text is cut to its field.
/// False if no server is set or the thread did not start; a failure after that goes unreported.
bool BillLog_Connect(std::string_view phoneNo, std::string_view gameKind, std::string_view billCode, int money,
                     bool test);

}  // namespace orb
