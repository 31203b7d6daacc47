/*
 * Parses the command line and runs one of two tasks: bringing an asset folder up to date, or
 * writing contact sheets. Both start from the same steps, which expand the sources and string
 * tables into a list of pictures and set up a painter on the cache folder. A std::exception from
 * either task ends as one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>

#include "packer/ContactSheet.h"
#include "packer/Output.h"

namespace orb::pack {
namespace {

struct Options {
    fs::path art = "assets/art";
    fs::path text = "assets/text";
    fs::path cache = "build/art-cache";
    fs::path out;
    fs::path contact;
    std::string only;
    std::string language = "e";
};

void run(const Options& options) {
    const auto sources = loadSources(options.art);
    auto pictures = expandPictures(sources, loadLanguages(options.text), options.only);
    // The digest is of the running program's own binary, so a build that differs gives another
    // one. The path needs Linux's /proc.
    Painter painter(options.cache / "pictures", digest(readFile("/proc/self/exe")));
    if (!options.out.empty()) {
        writeAssets(pictures, painter, options.art, options.cache / "manifest", options.out);
        // `--only` needs `--contact`, so the list that reaches this branch was not narrowed by it.
        painter.keepOnly(pictures);
        fmt::print("{} pictures, {} drawn anew\n", pictures.size(), painter.drawnCount());
    } else {
        // Pictures without a language stay in, whatever `--lang` says.
        std::erase_if(pictures, [&](const Picture& picture) {
            return options.language != "all" && !picture.language.empty() && picture.language != options.language;
        });
        writeContactSheets(pictures, painter, options.contact);
    }
}

}  // namespace
}  // namespace orb::pack

int main(int argc, char** argv) {
    orb::pack::Options options;
    CLI::App app("Draws Orbvale's pictures and fonts and packs them into sheets.");
    app.add_option("--art", options.art, "Folder of the sources")->capture_default_str();
    app.add_option("--text", options.text, "Folder of the string tables")->capture_default_str();
    app.add_option("--cache", options.cache, "Folder that keeps what was drawn")->capture_default_str();
    // Exactly one of the two must be given, which lets run() choose by `out` alone.
    auto* task = app.add_option_group("Task")->require_option(1);
    task->add_option("--out", options.out, "Bring this asset folder up to date");
    auto* contact = task->add_option("--contact", options.contact, "Write contact sheets into this folder");
    app.add_option("--only", options.only, "Part of the pictures' names, or their source file")->needs(contact);
    app.add_option("--lang", options.language, "Code of the string tables, or 'all'")->needs(contact);
    CLI11_PARSE(app, argc, argv);
    try {
        orb::pack::run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
