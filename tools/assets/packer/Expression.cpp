/*
 * Works out the expressions in braces that stand inside attribute texts. interpolate() finds the
 * braces and hands what is between them to an Evaluator, which reads from the front of the text
 * and computes as it goes, without building a tree. Names are looked up through a chain of scopes,
 * and a name followed by a parenthesis is a function call. A Value holds a number or a text and is
 * converted when an operator asks for the other kind.
 */
#include "packer/Expression.h"

#include <array>
#include <charconv>
#include <cmath>

#include "packer/Functions.h"
#include "packer/Support.h"

namespace orb::pack {
namespace {

// A higher precedence binds tighter. Both operands are worked out before `apply` runs, so "and"
// and "or" do not skip their right side.
struct Operator {
    std::string_view sign;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

using Operand = const Value&;

// Longer signs stand before those they begin with.
constexpr std::array<Operator, 14> kOperators{{
    {"or", 1, [](Operand a, Operand b) -> Value { return a.isTrue() || b.isTrue(); }},
    {"and", 2, [](Operand a, Operand b) -> Value { return a.isTrue() && b.isTrue(); }},
    {"==", 3, [](Operand a, Operand b) -> Value { return a.text() == b.text(); }},
    {"!=", 3, [](Operand a, Operand b) -> Value { return a.text() != b.text(); }},
    {">=", 3, [](Operand a, Operand b) -> Value { return a.number() >= b.number(); }},
    {"<=", 3, [](Operand a, Operand b) -> Value { return a.number() <= b.number(); }},
    {">", 3, [](Operand a, Operand b) -> Value { return a.number() > b.number(); }},
    {"<", 3, [](Operand a, Operand b) -> Value { return a.number() < b.number(); }},
    {"+", 4, [](Operand a, Operand b) -> Value { return a.number() + b.number(); }},
    {"-", 4, [](Operand a, Operand b) -> Value { return a.number() - b.number(); }},
    {"*", 5, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"/", 5, [](Operand a, Operand b) -> Value { return a.number() / b.number(); }},
    {"%", 5,
     [](Operand a, Operand b) -> Value { return a.number() - b.number() * std::floor(a.number() / b.number()); }},
    {"^", 6, [](Operand a, Operand b) -> Value { return std::pow(a.number(), b.number()); }},
}};
constexpr int kPowerPrecedence = 6;

/// Works an expression out while reading it.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, const Definer& define)
        : m_rest(text), m_scope(scope), m_define(define) {}

    Value run() {
        Value value = choice();
        skipSpaces();
        // Anything left over is an error: "1 2" stops after the 1 and complains about the 2.
        if (!m_rest.empty()) throw Error("unexpected '{}'", m_rest);
        return value;
    }

private:
    // Both branches are worked out, since reading and computing are one step, so a fault in the
    // branch not taken still fails. The last branch may be a choice itself, which allows a ? b : c
    // ? d : e.
    Value choice() {
        Value condition = binary(1);
        if (!accept("?")) return condition;
        const Value ifTrue = choice();
        expect(":");
        const Value ifFalse = choice();
        return condition.isTrue() ? ifTrue : ifFalse;
    }

    // Reads operators of at least precedence `lowest`. The right side asks for one level more, so
    // equal operators group from the left: in 10 - 5 - 2 the first right side stops after 5,
    // giving 5 - 2 = 3. This holds for powers too, and 2 ^ 3 ^ 2 is 64.
    Value binary(int lowest) {
        Value value = operand();
        while (const Operator* op = acceptOperator(lowest)) value = op->apply(value, binary(op->precedence + 1));
        return value;
    }

    Value operand() {
        // Takes in powers but nothing weaker, so -2 ^ 2 is -4.
        if (accept("-")) return -binary(kPowerPrecedence).number();
        // Applies to the next operand alone: !a == b compares !a with b.
        if (accept("!")) return !operand().isTrue();
        if (accept("#")) return "#" + name();
        if (accept("'")) return quoted();
        if (accept("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        // Must come before from_chars, which would read words such as "inf" or "nan" as numbers.
        if (!m_rest.empty() && std::isalpha(static_cast<unsigned char>(m_rest[0]))) return named();
        double number = 0;
        const auto [end, error] = std::from_chars(m_rest.begin(), m_rest.end(), number);
        if (error != std::errc()) throw Error("expected a value at '{}'", m_rest);
        take(end - m_rest.begin());
        return number;
    }

    Value named() {
        const std::string word = name();
        if (!accept("(")) return m_scope.get(word);
        std::vector<Value> arguments;
        // Reads at least one argument, so empty parentheses fail with "expected a value".
        do {
            arguments.push_back(choice());
        } while (accept(","));
        expect(")");
        return callFunction(word, arguments, m_define);
    }

    Value quoted() {
        // If the closing quote is missing, find gives npos, take() swallows the rest and expect()
        // then throws.
        std::string text = take(m_rest.find('\''));
        expect("'");
        return text;
    }

    std::string name() {
        std::size_t length = 0;
        while (length < m_rest.size() && std::isalnum(static_cast<unsigned char>(m_rest[length]))) ++length;
        return take(length);
    }

    const Operator* acceptOperator(int lowest) {
        for (const Operator& op : kOperators) {
            // The precedence is tested first, because accept() consumes the sign. A weaker
            // operator stays in the text for a caller further out.
            if (op.precedence >= lowest && accept(op.sign)) return &op;
        }
        return nullptr;
    }

    bool accept(std::string_view sign) {
        skipSpaces();
        if (!m_rest.starts_with(sign)) return false;
        take(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) throw Error("expected '{}'", sign);
    }

    // When only spaces are left, the search gives npos and take() removes them all.
    void skipSpaces() { take(m_rest.find_first_not_of(' ')); }

    std::string take(std::size_t length) {
        std::string taken(m_rest.substr(0, length));
        // substr shortens a length that is too great, but remove_prefix does not, so the size of
        // what was taken is used.
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view m_rest;
    const Scope& m_scope;
    const Definer& m_define;
};

}  // namespace

double Value::number() const {
    if (const auto* number = std::get_if<double>(&m_value)) return *number;
    const std::string_view text = std::get<std::string>(m_value);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number, so "12px" is refused although it starts with one.
    if (error != std::errc() || end != text.end()) throw Error("'{}' is not a number", text);
    return number;
}

int Value::integer() const {
    // Rounds down for negative numbers as well: -0.5 becomes -1, where the cast alone would give
    // 0.
    return static_cast<int>(std::floor(number()));
}

std::string Value::text() const {
    if (const auto* text = std::get_if<std::string>(&m_value)) return *text;
    // Dividing by zero passes through the operators and is caught here, once the result is needed
    // as text.
    if (!std::isfinite(number())) throw Error("the result is not a finite number");
    constexpr double kPrecision = 1000;
    // Three decimals are kept, so 2 / 3 becomes 0.667. As == compares texts, 1 / 3 == 0.333 is
    // true.
    return fmt::format("{}", std::round(number() * kPrecision) / kPrecision + 0.0);  // Adding 0 turns -0 into 0.
}

bool Value::isTrue() const {
    // Goes by the rounded text, so 0.0004 counts as false.
    const std::string word = text();
    return !word.empty() && word != "0" && word != "false";
}

const Value& Scope::get(std::string_view name) const {
    // The innermost scope wins, so a part's parameter hides an outer variable of the same name.
    if (const auto found = values.find(name); found != values.end()) return found->second;
    if (!outer) throw Error("unknown variable '{}'", name);
    return outer->get(name);
}

Value interpolate(std::string_view text, const Scope& scope, const Definer& define) {
    std::string result;
    std::size_t done = 0;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', done)) {
        // The first closing brace ends the expression, even if it stands within quotes.
        const auto close = text.find('}', open);
        if (close == text.npos) throw Error("'{{' is not closed in '{}'", text);
        const auto braced = text.substr(open, close + 1 - open);
        Value value =
            within(braced, [&] { return Evaluator(braced.substr(1, braced.size() - 2), scope, define).run(); });
        // A text that is nothing but one expression keeps its value as it is, so a number is not
        // rounded. In "x{1 / 3}" it is joined as text and gives "x0.333".
        if (braced == text) return value;
        result.append(text, done, open - done).append(within(braced, [&] { return value.text(); }));
        done = close + 1;
    }
    return result.append(text, done);
}

}  // namespace orb::pack
