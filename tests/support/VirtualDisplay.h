#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace orb {

/// A shell command that runs beside the test, which waits for it in the end.
class Command {
public:
    explicit Command(const std::string& line);
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    ~Command();

    /// -1 if it printed no number.
    int readNumber();

private:
    std::FILE* m_output;
};

/// A real X server of 1000 x 688 pixels, which leaves 360 x 640 to a window of the game's shape. Programs started while
/// it runs find it and no other display.
class VirtualDisplay {
public:
    /// Leaves the test without a display.
    static void forgetDisplays();

    /// `options` go to the server, after those of the screen.
    explicit VirtualDisplay(std::string_view options = {});
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    Command m_server;
    pid_t m_pid;
};

}  // namespace orb
