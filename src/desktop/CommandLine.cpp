/*
 * Binds the program's options to the caller's variables and parses the arguments into them. The
 * variables must stay alive until parse has run, and options are to be added before it.
 */
#include "desktop/CommandLine.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace orb {

CommandLine::CommandLine(const std::string& description, GameOptions& options)
    : m_app(std::make_unique<CLI::App>(description)) {
    m_app->set_version_flag("--version", "Orbvale " ORBVALE_VERSION);
    // These defaults reach only options added later, so they come first. The help shows each
    // variable's present value, and a repeated option takes its last value.
    m_app->option_defaults()->always_capture_default()->take_last();
    m_app->add_option("--data", options.data, "The folder of the saves")->type_name("DIR");
    m_app->add_option("--assets", options.assets, "A folder searched before the game's own assets")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    m_app->add_option("--lang", options.language, "The language, such as de or zh_TW")->type_name("CODE");
    m_app->add_option("--country", options.country, "The country, such as BR")->type_name("CODE");
    m_app->add_option("--match", options.match, "Where two games meet: the first listens, the second connects")
        ->type_name("HOST:PORT");
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

void CommandLine::addFlag(const std::string& name, bool& value, const std::string& help) {
    m_app->add_flag(name, value, help);
}

void CommandLine::addSeconds(const std::string& name, std::int64_t& value, const std::string& help) {
    constexpr std::int64_t kYear3000 = 32'503'680'000;
    m_app->add_option(name, value, help)
        ->type_name("SECONDS")
        ->check(CLI::Range(std::int64_t{0}, kYear3000).description(""));
}

void CommandLine::setFooter(const std::string& text) {
    m_app->footer(text);
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        m_app->parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The library reports --help and --version as exceptions too; exit prints the text and
        // gives 0 for them.
        return m_app->exit(error);
    }
    return std::nullopt;
}

}  // namespace orb
