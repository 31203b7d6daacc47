#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <variant>

namespace orb::pack {

/// A number or a text; each is read as the other when needed. Colours and lists are texts.
class Value {
public:
    Value(double number = 0) : m_value(number) {}
    Value(std::string text) : m_value(std::move(text)) {}

    double number() const;
    int integer() const;
    std::string text() const;
    /// All but 0, "false" and the empty text.
    bool isTrue() const;

private:
    std::variant<double, std::string> m_value;
};

/// The variables of one level of a template; the outer levels show through.
struct Scope {
    const Value& get(std::string_view name) const;

    const Scope* outer = nullptr;
    std::map<std::string, Value, std::less<>> values;
};

using Arguments = std::span<const Value>;
/// Adds an SVG element, given without an id, to the picture's definitions and returns a `url(#...)` of it.
using Definer =
    std::function<std::string(std::string_view tag, const std::string& attributes, const std::string& body)>;

/// Replaces each `{expression}` in `text`. A text that is one expression keeps its type.
Value interpolate(std::string_view text, const Scope& scope, const Definer& define = {});

}  // namespace orb::pack
