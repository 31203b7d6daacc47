#pragma once

#include <json/value.h>
#include <sys/types.h>
#include <string>
#include <vector>

#include "app/net/Socket.h"
#include "support/EngineTest.h"

namespace orb {

/// A running `orbvale-drive`. One that has not finished by the end of the test is killed.
class DriveProcess {
public:
    explicit DriveProcess(const std::vector<std::string>& arguments = {}, std::string_view program = "orbvale-drive");
    ~DriveProcess() { kill(); }

    /// Returns at once, so that two games can run side by side. Several commands go on several lines.
    void send(const std::string& commands);
    /// The next line it prints; empty once it has ended.
    std::string readLine();
    /// Waits for the commands sent so far and gives the game's state; null if it has ended.
    Json::Value state();

    /// Ends its input, waits for it and gives its exit status.
    int finish();
    /// Asks it to stop, as the system does at log-out, waits for it and gives its exit status.
    int terminate();
    void kill();
    pid_t pid() const { return m_pid; }
    /// What it has written to standard error.
    std::string errors() const { return m_scratch.read("errors"); }

private:
    int reap();

    TempFolder m_scratch;
    Socket m_channel;
    pid_t m_pid = 0;
};

}  // namespace orb
