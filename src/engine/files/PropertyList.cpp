/*
 * Turns an XML property list into JSON values. The root dictionary goes through toObject, which
 * hands every value to toValue, and the two call each other as the nesting deepens. A file that
 * cannot be used comes out as null, and readDictionary then yields an empty map.
 */
#include "engine/files/PropertyList.h"

#include <json/value.h>

#include <pugixml.hpp>

#include "engine/base/Report.h"
#include "engine/files/Files.h"

namespace orb {
namespace {

constexpr int kMaxDepth = 32;

Json::Value toValue(pugi::xml_node node, int depth);

Json::Value toObject(pugi::xml_node dictionary, int depth) {
    Json::Value object(Json::objectValue);
    // A value is the element right after its key. That holds because the parser drops whitespace
    // between elements, keeping it only where it is an element's sole content. A key at the very
    // end gets null, and a repeated key keeps its last value.
    for (const pugi::xml_node key : dictionary.children("key")) {
        object[key.child_value()] = toValue(key.next_sibling(), depth + 1);
    }
    return object;
}

Json::Value toValue(pugi::xml_node node, int depth) {
    const std::string_view type = node.name();
    // The root's values are at depth 1, so anything at depth 33 reads as null and recursion stays
    // bounded.
    if (depth > kMaxDepth) return {};
    if (type == "dict") return toObject(node, depth);
    if (type == "string") return node.child_value();
    if (type == "integer") return static_cast<Json::Int64>(node.text().as_llong());
    if (type == "real") return node.text().as_double();
    if (type == "true" || type == "false") return type == "true";
    if (type != "array") return {};
    Json::Value array(Json::arrayValue);
    for (const pugi::xml_node element : node.children()) array.append(toValue(element, depth + 1));
    return array;
}

}  // namespace

Json::Value readPropertyList(std::string_view name) {
    const auto bytes = files().read(name);
    if (!bytes) return {};
    pugi::xml_document document;
    const bool parsed =
        document.load_buffer(bytes->data(), bytes->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    // pugixml keeps whatever it read before an error, so a root may exist even after a failed
    // parse; testing parsed rejects such half-read lists.
    if (const pugi::xml_node root = document.child("plist").child("dict"); parsed && root) return toObject(root, 0);
    reportBadAsset(name, "is not a property list: " + files().find(name).value_or(name).string());
    return {};
}

StringMap<std::string> readDictionary(std::string_view name) {
    const Json::Value list = readPropertyList(name);
    StringMap<std::string> texts;
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        // Numbers and booleans are left out, although asString would convert them.
        if (entry->isString()) texts.emplace(entry.name(), entry->asString());
    }
    return texts;
}

}  // namespace orb
