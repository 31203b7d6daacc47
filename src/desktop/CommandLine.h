#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "desktop/GameOptions.h"

namespace CLI {
class App;
}

namespace orb {

/// The command line of a program that runs the game. What the bound variables hold beforehand are the defaults.
class CommandLine {
public:
    CommandLine(const std::string& description, GameOptions& options);
    ~CommandLine();

    void addFlag(const std::string& name, bool& value, const std::string& help);
    void addSeconds(const std::string& name, std::int64_t& value, const std::string& help);
    void setFooter(const std::string& text);

    /// The exit status, if the program is not to run: after --help, --version or a mistake.
    std::optional<int> parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> m_app;
};

}  // namespace orb
