/*
 * Expands the template elements of a source into one SVG document. expandChildren keeps the
 * variables of a list of siblings and handles let, if and else; it passes the rest to
 * expandElement, which repeats, fills slots, uses parts or copies the element with its attributes
 * evaluated. A Context goes down this recursion and says whose source, variables and ids apply.
 * Definitions that copied attributes refer to are gathered in the document's defs as they are met.
 */
#include "packer/Template.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/text/Faces.h"

namespace orb::pack {
namespace {

// Ends the expansion of a part that uses itself with an error. 32 levels are allowed; a use inside
// the 32nd fails.
constexpr int kMaxPartDepth = 32;

/// Where in the sources the expansion stands.
struct Context {
    // Where parts and definitions are looked up; inside a part it is the source that declares the
    // part.
    const Source* source = nullptr;
    // Not owned; scopes live in the calls further up, so a Context must not outlast them.
    const Scope* scope = nullptr;
    /// Stands for `$` in ids, so that each use of a part has its own.
    std::string idPrefix;
    /// The use of the part being expanded, whose children fill its slot.
    pugi::xml_node use;
    const Context* caller = nullptr;
    int depth = 0;

    Context with(const Scope& inner) const { return {source, &inner, idPrefix, use, caller, depth}; }
};

// Holds the state of one document. run() appends to it, so an Expander is meant for a single run.
class Expander {
public:
    Expander(const Language& language, int width, int height) : m_language(language) {
        m_root = m_document.append_child("svg");
        m_root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        m_root.append_attribute("viewBox") = fmt::format("0 0 {} {}", width, height).c_str();
        m_definitions = m_root.append_child("defs");
    }

    Expansion run(pugi::xml_node node, const Source& source, const Scope& scope) {
        expandChildren(node, m_root, {&source, &scope, newId()});
        std::ostringstream svg;
        m_root.print(svg, "", pugi::format_raw);
        return {svg.str(), m_usesStringTable};
    }

private:
    using Node = pugi::xml_node;

    // Variables set here are seen by later siblings and their children and vanish at the end of
    // the list, so a let inside an if does not reach beyond it.
    void expandChildren(Node parent, Node out, const Context& outer) {
        Scope scope{outer.scope};
        const Context context = outer.with(scope);
        // An else looks at the nearest if before it in the same list; without one it is skipped.
        bool lastTestHeld = true;
        for (const Node node : parent) {
            const std::string_view tag = node.name();
            if (node.type() != pugi::node_element) throw Error("stray text '{}'", node.value());
            if (tag == "let") {
                for (const auto variable : node.attributes()) scope.values[variable.name()] = value(variable, context);
            } else if (tag == "if") {
                lastTestHeld = value(node.attribute("test"), context).isTrue();
                if (lastTestHeld) expandChildren(node, out, context);
            } else if (tag == "else") {
                if (!lastTestHeld) expandChildren(node, out, context);
            } else {
                expandElement(node, out, context);
            }
        }
    }

    void expandElement(Node node, Node out, const Context& context) {
        const std::string_view tag = node.name();
        if (tag == "repeat") return repeat(node, out, context);
        // The children of the use were written by the caller, so they are expanded with the
        // caller's variables, source and ids. Outside a part a slot yields nothing.
        if (tag == "slot") return context.caller ? expandChildren(context.use, out, *context.caller) : void();
        if (tag == "append") return append(node, out, context);
        if (std::isupper(static_cast<unsigned char>(tag[0]))) return usePart(node, out, context);

        Node copy = out.append_child(node.name());
        for (const auto attribute : node.attributes()) {
            const std::string text = within(attribute.name(), [&] { return value(attribute, context).text(); });
            // An expression that gives nothing thus removes the attribute.
            if (text.empty()) continue;
            copy.append_attribute(attribute.name()) = text.c_str();
            includeReferenced(text, *context.source);
        }
        if (tag == "label") resolveWords(copy);
        expandChildren(node, copy, context);
    }

    void repeat(Node node, Node out, const Context& context) {
        for (const auto& [index, item] : stepsOf(node, *context.scope)) {
            // Each step has a fresh scope, so nothing set in one carries over to the next.
            Scope scope{context.scope};
            scope.values[node.attribute("index").as_string("k")] = index;
            if (node.attribute("each")) scope.values[node.attribute("item").as_string("item")] = item;
            expandChildren(node, out, context.with(scope));
        }
    }

    // Adds to the attributes of the enclosing output element, after a space: "a" and then "b" give
    // "a b".
    void append(Node node, Node out, const Context& context) {
        for (const auto attribute : node.attributes()) {
            auto target = out.attribute(attribute.name());
            if (!target) target = out.append_attribute(attribute.name());
            target = fmt::format("{} {}", target.value(), value(attribute, context).text()).c_str();
        }
    }

    void usePart(Node use, Node out, const Context& caller) {
        const auto part = caller.source->findPart(use.name());
        if (!part.node) throw Error("unknown part <{}>", use.name());
        if (caller.depth == kMaxPartDepth) throw Error("parts are nested too deeply");
        within(use.name(), [&] {
            // The part sees its parameters, the language and the constants of its own source, but
            // not the caller's variables.
            Scope scope = languageScope(&part.source->constants, m_language);
            const Context context{part.source, &scope, newId(), use, &caller, caller.depth + 1};
            for (const auto parameter : part.node.attributes()) {
                const auto given = use.attribute(parameter.name());
                if (parameter == part.node.attribute("name")) continue;
                // A given value is evaluated where it was written, in the caller; a default is
                // evaluated in the part and may use parameters listed before it.
                scope.values[parameter.name()] = given ? value(given, caller) : value(parameter, context);
            }
            expandChildren(part.node, wrapInGroup(use, part.node, out, caller), context);
        });
    }

    /// Attributes of a use that are not parameters go on a group around the part.
    Node wrapInGroup(Node use, Node part, Node out, const Context& caller) {
        static const std::set<std::string_view> kAllowed{"transform", "opacity", "filter", "clip-path",
                                                         "mask",      "style",   "fill",   "stroke"};
        Node group;
        for (const auto attribute : use.attributes()) {
            if (part.attribute(attribute.name())) continue;
            if (!kAllowed.contains(attribute.name())) throw Error("unknown parameter '{}'", attribute.name());
            // Made at the first such attribute, so a use without them adds no empty group.
            if (!group) group = out.append_child("g");
            const std::string text = value(attribute, caller).text();
            group.append_attribute(attribute.name()) = text.c_str();
            includeReferenced(text, *caller.source);
        }
        return group ? group : out;
    }

    void resolveWords(Node label) {
        // Words from the string table are in the picture's language; words written in the template
        // count as English.
        label.append_attribute("lang") = label.attribute("key") ? m_language.tag.c_str() : "en";
        if (const auto key = label.attribute("key")) {
            m_usesStringTable = true;
            // A literal text would otherwise stand first and be read instead of the translated
            // one.
            label.remove_attribute("text");
            label.append_attribute("text") = m_language.text(key.value()).c_str();
        }
    }

    /// A picture holds only the definitions it uses, so changing one redraws no other picture.
    void includeReferenced(const std::string& text, const Source& source) {
        const auto hash = text.find('#');
        if (hash == text.npos) return;
        // In "url(#glow)" the hash is at 4 and the bracket at 9, which leaves the 4 letters of
        // "glow". Without a bracket, the rest of the text is the id.
        const std::string id = text.substr(hash + 1, text.find(')', hash) - hash - 1);
        const auto definition = source.findDefinition(id);
        // Text that names no definition, such as a colour, is passed over. The id is noted before
        // the expansion, so definitions that refer to each other do not recurse without end.
        if (!definition.node || !m_included.insert(id).second) return;
        // Uses the constants of the declaring source, so the result does not depend on the
        // variables at the place of use.
        expandElement(definition.node, m_definitions, {definition.source, &definition.source->constants, newId()});
    }

    Value value(pugi::xml_attribute attribute, const Context& context) {
        std::string text = attribute.value();
        // With the prefix "_3_", an id of "$glow" becomes "_3_glow", and the next line turns
        // "url(#$glow)" into "url(#_3_glow)", so the two still match.
        if (attribute.name() == std::string_view("id") && text.starts_with('$')) text.replace(0, 1, context.idPrefix);
        if (const auto at = text.find("#$"); at != text.npos) text.replace(at + 1, 1, context.idPrefix);
        return interpolate(text, *context.scope, std::bind_front(&Expander::define, this));
    }

    std::string define(std::string_view tag, const std::string& attributes, const std::string& body) {
        const auto [entry, isNew] = m_generatedIds.try_emplace(attributes + body);
        if (isNew) {
            entry->second = newId();
            const auto element = fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", tag, entry->second, attributes, body);
            m_definitions.append_buffer(element.data(), element.size());
        }
        return fmt::format("url(#{})", entry->second);
    }

    // Counts from 0 in each Expander, so the same picture gets the same ids in every run.
    std::string newId() { return fmt::format("_{}_", m_idCount++); }

    const Language& m_language;
    pugi::xml_document m_document;
    Node m_root;
    Node m_definitions;
    std::set<std::string> m_included;
    std::map<std::string, std::string> m_generatedIds;
    int m_idCount = 0;
    bool m_usesStringTable = false;
};

}  // namespace

Scope languageScope(const Scope* outer, const Language& language) {
    const Faces& faces = facesFor(language.tag);
    return {outer,
            {{"lang", language.code},
             {"face", std::string(faces.display)},
             {"faceWeight", faces.displayWeight},
             {"faceScale", faces.displayScale},
             {"faceThickening", faces.displayThickening},
             {"latinFace", std::string(facesFor("en").display)}}};
}

Expansion expandTemplate(pugi::xml_node node, const Source& source, const Scope& scope, const Language& language,
                         int width, int height) {
    return Expander(language, width, height).run(node, source, scope);
}

std::vector<std::pair<double, Value>> stepsOf(pugi::xml_node node, const Scope& scope) {
    const auto read = [&](const char* name, const char* absent) {
        return interpolate(node.attribute(name).as_string(absent), scope);
    };
    const auto items = splitWords(read("each", "").text());
    const int first = read("first", "0").integer();
    // If "each" is given, its number of words is the count; otherwise the count is 1 by default. A
    // first of 3 and a count of 2 step through 3 and 4.
    const int count = node.attribute("each") ? static_cast<int>(items.size()) : read("count", "1").integer();
    std::vector<std::pair<double, Value>> steps;
    // A negative count gives no steps, but would turn into a huge size here.
    steps.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) steps.emplace_back(first + i, items.empty() ? Value() : Value(items[i]));
    return steps;
}

}  // namespace orb::pack
