#pragma once

#include <deque>
#include <pugixml.hpp>

#include "packer/Expression.h"
#include "packer/Support.h"

namespace orb::pack {

/// What one source file declares; or all those of "shared/" together, which every other file can use.
struct Source {
    struct Declaration {
        pugi::xml_node node;
        const Source* source = nullptr;
    };

    void load(const fs::path& path);
    /// Empty if neither this file nor the shared ones declare it.
    Declaration findPart(const std::string& partName) const { return find(&Source::m_parts, partName); }
    Declaration findDefinition(const std::string& id) const { return find(&Source::m_definitions, id); }

    std::string name;
    const Source* shared = nullptr;
    Scope constants;
    /// Its `picture` and `font` elements.
    std::vector<pugi::xml_node> products;

private:
    using Index = std::map<std::string, pugi::xml_node>;

    void declare(pugi::xml_node node);
    Declaration find(Index Source::*index, const std::string& key) const;

    Index m_parts;
    Index m_definitions;
    std::deque<pugi::xml_document> m_documents;
};

/// Every ".svg" below `folder`; the shared one comes first.
std::deque<Source> loadSources(const fs::path& folder);

}  // namespace orb::pack
