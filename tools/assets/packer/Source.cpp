/*
 * Reads the source files and indexes what they declare. loadSources makes one Source for the files
 * directly in shared/ and one for each other file, and a lookup tries a file's own index before
 * the shared one. The indexes hold nodes of the parsed documents, so a Source must keep its
 * documents.
 */
#include "packer/Source.h"

#include <algorithm>

namespace orb::pack {

void Source::load(const fs::path& path) {
    const std::string text = readFile(path);
    auto& document = m_documents.emplace_back();
    if (const auto result = document.load_string(text.c_str()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw Error("{}:{}: {}", path.string(), line, result.description());
    }
    within(path.string(), [&] {
        for (const auto node : document.document_element()) declare(node);
    });
}

void Source::declare(pugi::xml_node node) {
    const auto add = [](Index& index, const char* key, pugi::xml_node declared) {
        // Names clash within one Source; a file may declare a shared name again, and its own then
        // wins.
        if (!index.emplace(key, declared).second) throw Error("'{}' is declared twice", key);
    };
    const std::string_view tag = node.name();
    if (tag == "let") {
        for (const auto constant : node.attributes()) {
            // Evaluated in document order, so a constant may use those before it.
            constants.values[constant.name()] = interpolate(constant.value(), constants);
        }
    } else if (tag == "part") {
        add(m_parts, node.attribute("name").value(), node);
    } else if (tag == "defs") {
        for (const auto definition : node) add(m_definitions, definition.attribute("id").value(), definition);
    } else if (tag == "picture" || tag == "font") {
        products.push_back(node);
    } else {
        throw Error("<{}> cannot stand at the top level", tag);
    }
}

Source::Declaration Source::find(Index Source::*index, const std::string& key) const {
    // The declaring source goes along, so that names used inside the declaration can be resolved
    // there.
    if (const auto found = (this->*index).find(key); found != (this->*index).end()) return {found->second, this};
    return shared ? shared->find(index, key) : Declaration{};
}

std::deque<Source> loadSources(const fs::path& folder) {
    // A deque, since the other sources keep pointers to the first while more are added.
    std::deque<Source> sources(1);
    Source& shared = sources.front();
    shared.name = (folder / "shared").string();
    const auto isShared = [&](const fs::path& file) { return file.parent_path() == shared.name; };

    auto files = listFiles(folder);
    // Shared files come first, so their constants exist before another file uses them, and back()
    // is still the shared Source while they load.
    std::stable_partition(files.begin(), files.end(), isShared);
    for (const fs::path& file : files) {
        if (file.extension() != ".svg") continue;
        if (!isShared(file)) {
            Source& source = sources.emplace_back();
            source.name = file.string();
            source.shared = &shared;
            source.constants.outer = &shared.constants;
        }
        sources.back().load(file);
    }
    return sources;
}

}  // namespace orb::pack
