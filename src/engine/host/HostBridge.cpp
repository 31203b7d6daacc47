/*
 * Holds one process-wide pointer to the bridge and forwards calls through it, answering an empty
 * value while none is set.
 */
#include "engine/host/HostBridge.h"

#include <atomic>

namespace orb {
namespace {

std::atomic<HostBridge*> g_bridge;

}  // namespace

void setHostBridge(HostBridge* bridge) {
    g_bridge = bridge;
}

HostValue callHostBridge(const HostMethod& method, std::span<const HostValue> arguments) {
    // Read once, so the test and the call use the same pointer.
    HostBridge* bridge = g_bridge;
    return bridge ? bridge->call(method, arguments) : HostValue();
}

}  // namespace orb
