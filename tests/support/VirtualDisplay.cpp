/*
 * Starts an X server through a shell pipe and points DISPLAY at it. The pipe gives two numbers in
 * a fixed order, the shell's process id and then the display's number.
 */
#include "support/VirtualDisplay.h"

#include <fmt/core.h>
#include <csignal>
#include <cstdlib>

namespace orb {

Command::Command(const std::string& line) : m_output(popen(line.c_str(), "r")) {}

Command::~Command() {
    pclose(m_output);
}

int Command::readNumber() {
    int number = -1;
    return std::fscanf(m_output, "%d", &number) == 1 ? number : -1;
}

void VirtualDisplay::forgetDisplays() {
    for (const char* variable : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "DISPLAY"}) {
        unsetenv(variable);
    }
}

VirtualDisplay::VirtualDisplay(std::string_view options)
    : m_server(fmt::format(
          "echo $$; exec Xvfb -displayfd 1 -screen 0 1000x688x24 -nolisten tcp -noreset {} 2>/dev/null", options)),
      m_pid(m_server.readNumber()) {
    forgetDisplays();
    setenv("DISPLAY", (':' + std::to_string(m_server.readNumber())).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    // `exec` let the server keep the shell's id, so the signal reaches it. It must come before
    // m_server's destructor, whose pclose waits for the server to end.
    kill(m_pid, SIGTERM);
}

}  // namespace orb
