/*
 * Looks up a template function by name, checks that it got enough arguments and runs it. The table
 * stores callables that take a span of values and a definer, and plain and numeric wrap simpler
 * callables into that shape. Lists travel between functions as texts whose words are separated by
 * spaces, so the result of one can feed another. The gradient and filter functions build SVG
 * markup, hand it to the definer and return the reference it gives, so they need a definer that is
 * set.
 */
#include "packer/Functions.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "packer/Support.h"

namespace orb::pack {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double unit(double x) {
    return std::clamp(x, 0.0, 1.0);
}

/// From 0 up to 1; the same for the same seeds on every machine.
double noise(Arguments seeds) {
    // Every seed enters as a whole number of 1/1024 steps (0.5 becomes 512), so seeds closer
    // together than that can give the same result. The state carries over from seed to seed, which
    // makes their order matter.
    std::uint64_t state = 0;
    for (const Value& seed : seeds) {
        state += static_cast<std::uint64_t>(std::llround(seed.number() * 1024)) + 0x9e3779b97f4a7c15;
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly, so the scaled
    // result stays below 1. Converting all 64 bits could round up to 1.
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

/// Red, green, blue and alpha, 0 to 255.
using Color = std::array<double, 4>;

// Accepts 3, 4, 6 or 8 hex digits after the number sign and throws on anything else. For example,
// #f80 is doubled to ff8800, gets the opaque alpha ff and yields 255, 136, 0, 255.
Color parseColor(const Value& value) {
    const std::string text = value.text();
    std::string digits;
    // The bool counts as 0 or 1, so the sign is skipped only if it is there. The size of 5
    // includes the sign, so up to four digits are doubled.
    for (const char digit : text.substr(text.starts_with('#'))) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is not a hex digit, so comparing where it
    // stopped with the end rejects a text such as #12345g.
    if (!text.starts_with('#') || digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        throw Error("'{}' is not a #colour", text);
    }
    const auto channel = [&](int shift) -> double { return rgba >> shift & 0xff; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Writes all eight digits, so parseColor can read the result again. Clamping keeps a channel that
// was computed out of range from taking more than two digits.
Value formatColor(const Color& color) {
    std::string text = "#";
    for (const double channel : color) text += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 255.0)));
    return text;
}

// Alpha is blended like the other channels, and t outside 0 to 1 gives the nearer end. Halfway
// between #000 and #fff each colour channel is 127.5, which rounds to 128, so the result is
// #808080ff.
Value mix(const Value& from, const Value& to, double t) {
    Color color = parseColor(from);
    const Color target = parseColor(to);
    for (std::size_t c = 0; c < color.size(); ++c) color[c] = std::lerp(color[c], target[c], unit(t));
    return formatColor(color);
}

// Scales the alpha the colour already has instead of replacing it: #ff000080 with 0.5 goes from
// 128 to 64 and becomes #ff000040.
Value withAlpha(const Value& value, double alpha) {
    Color color = parseColor(value);
    color[3] *= alpha;
    return formatColor(color);
}

/// Spreads out arguments that are lists.
std::vector<std::string> flatten(Arguments arguments) {
    // The space after each argument keeps its last word apart from the first word of the next, so
    // single words and whole lists can be mixed.
    std::string all;
    for (const Value& argument : arguments) all += argument.text() + ' ';
    return splitWords(all);
}

// With three colours and t = 0.75, place is 1.5, so the second and third colours are mixed half
// and half. At t = 1, place is 2 and index is held at 1; otherwise index + 1 would read past the
// end.
Value ramp(double t, const std::vector<std::string>& colors) {
    if (colors.size() < 2) throw Error("a ramp needs two colours");
    const double place = unit(t) * static_cast<double>(colors.size() - 1);
    const auto index = std::min(static_cast<std::size_t>(place), colors.size() - 2);
    return mix(colors[index], colors[index + 1], place - static_cast<double>(index));
}

// The index wraps around in both directions. The remainder of a negative number is negative or
// zero in C++, hence the second step: for three entries, -1 becomes (-1 + 3) % 3 = 2, the last
// one.
template <class List>
Value pick(const List& list, int index) {
    const int size = static_cast<int>(list.size());
    if (size == 0) throw Error("the list is empty");
    return list[(index % size + size) % size];
}

/// Colours, evenly spread unless an offset stands before them.
std::string gradientStops(Arguments arguments) {
    const auto words = flatten(arguments);
    const auto isColor = [](const std::string& word) { return word.starts_with('#'); };
    // At least 1, so that a single colour does not lead to a division by zero.
    const double steps = std::max<double>(1, std::ranges::count_if(words, isColor) - 1);
    std::string stops;
    int index = 0;
    double offset = 0;
    for (const std::string& word : words) {
        if (isColor(word)) stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", offset, word);
        // A colour sets the even offset for the next one, and a number overrides it for that one
        // only. "#000 0.2 #888 #fff" has steps = 2 and puts its stops at 0, 0.2 and 1.
        offset = isColor(word) ? ++index / steps : Value(word).number();
    }
    return stops;
}

// The ends are fractions of the painted shape's box. Angle 0 runs from left to right, and 90 from
// (0.5, 0) to (0.5, 1), downwards, because y grows downwards in SVG.
Value linear(Arguments a, const Definer& define) {
    const double angle = a[0].number() * kRadiansPerDegree;
    const double x = std::cos(angle) / 2;
    const double y = std::sin(angle) / 2;
    const auto ends = fmt::format(R"(x1="{:.3f}" y1="{:.3f}" x2="{:.3f}" y2="{:.3f}")", .5 - x, .5 - y, .5 + x, .5 + y);
    return define("linearGradient", ends, gradientStops(a.subspan(1)));
}

Value linearAt(Arguments a, const Definer& define) {
    const auto ends = fmt::format(R"(gradientUnits="userSpaceOnUse" x1="{}" y1="{}" x2="{}" y2="{}")", a[0].text(),
                                  a[1].text(), a[2].text(), a[3].text());
    return define("linearGradient", ends, gradientStops(a.subspan(4)));
}

// The units decide whether centre and radius are fractions of the painted shape's box or
// coordinates of the picture.
Value radial(std::string_view units, Arguments a, const Definer& define) {
    const auto circle =
        fmt::format(R"(gradientUnits="{}" cx="{}" cy="{}" r="{}")", units, a[0].text(), a[1].text(), a[2].text());
    return define("radialGradient", circle, gradientStops(a.subspan(3)));
}

// The region is fixed in user units because the default one follows the box of the shape and would
// cut off wide blurs and far offsets. Filters compute in linear RGB unless told otherwise, which
// would change the blending of colours.
Value filter(const std::string& steps, const Definer& define) {
    return define("filter",
                  R"(filterUnits="userSpaceOnUse" x="-2048" y="-2048" width="4096" height="4096" )"
                  R"(color-interpolation-filters="sRGB")",
                  steps);
}

/// The steps that leave the blurred, shifted outline of the source in a colour, on the given side of that outline.
std::string shadowSteps(Arguments a, std::string_view side) {
    // The flood fills the whole filter region, and the composite then cuts it with the blurred
    // outline: "in" keeps the colour inside the outline, "out" keeps it outside. The arguments are
    // dx, dy, blur and colour. The result is named s for the step that the caller appends.
    return fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/><feOffset dx="{}" dy="{}" result="s"/>)"
                       R"(<feFlood flood-color="{}"/><feComposite in2="s" operator="{}" result="s"/>)",
                       a[2].text(), a[0].text(), a[1].text(), a[3].text(), side);
}

Value fileStems(Arguments a) {
    std::string stems;
    for (const fs::path& file : listFiles(a[0].text())) {
        // The pattern is matched against the file name with its extension, while the list gets the
        // name without it.
        if (g_pattern_match_simple(a[1].text().c_str(), file.filename().c_str())) stems += file.stem().string() + ' ';
    }
    return stems;
}

// The image becomes part of the SVG text, which Painter::digestOf hashes, so a changed PNG leads
// to a redraw.
Value embedPng(const fs::path& path) {
    const std::string file = readFile(path);
    const Handle<char, g_free> encoded(g_base64_encode(reinterpret_cast<const guchar*>(file.data()), file.size()));
    return fmt::format("data:image/png;base64,{}", encoded.get());
}

// The count is a minimum: call may index that many arguments without checking, and further ones
// are let through for the functions that take lists.
struct Function {
    std::size_t leastArguments;
    std::function<Value(Arguments, const Definer&)> call;
};

template <class Call>
Function plain(std::size_t leastArguments, Call call) {
    return {leastArguments, [call](Arguments a, const Definer&) -> Value { return call(a); }};
}

// The parameter count of the function pointer becomes the least number of arguments. Deduction
// needs a real function pointer, which is why the lambdas in the table carry a unary plus.
template <class... Numbers>
Function numeric(double (*call)(Numbers...)) {
    return plain(sizeof...(Numbers), [call](Arguments a) {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return call(a[Index].number()...);
        }
        (std::index_sequence_for<Numbers...>());
    });
}

// The keys view string literals, so they stay valid. clamp avoids std::clamp, which is undefined
// when low exceeds high; here high wins. phase(15, 10, 20) gives 0.5, and pad(7, 3) gives 007.
// rand takes its seeds from the third argument on.
const std::map<std::string_view, Function> kFunctions{
    {"sin", numeric(+[](double x) { return std::sin(x * kRadiansPerDegree); })},
    {"cos", numeric(+[](double x) { return std::cos(x * kRadiansPerDegree); })},
    {"atan2", numeric(+[](double y, double x) { return std::atan2(y, x) / kRadiansPerDegree; })},
    {"sqrt", numeric(+[](double x) { return std::sqrt(x); })},
    {"abs", numeric(+[](double x) { return std::abs(x); })},
    {"floor", numeric(+[](double x) { return std::floor(x); })},
    {"round", numeric(+[](double x) { return std::round(x); })},
    {"min", numeric(+[](double a, double b) { return std::min(a, b); })},
    {"max", numeric(+[](double a, double b) { return std::max(a, b); })},
    {"clamp", numeric(+[](double x, double low, double high) { return std::min(std::max(x, low), high); })},
    {"lerp", numeric(+[](double from, double to, double t) { return std::lerp(from, to, t); })},
    {"phase", numeric(+[](double t, double from, double to) { return unit((t - from) / (to - from)); })},
    {"easeIn", numeric(+[](double t) { return std::pow(unit(t), 2); })},
    {"easeOut", numeric(+[](double t) { return 1 - std::pow(1 - unit(t), 3); })},
    {"smooth", numeric(+[](double t) { return std::pow(unit(t), 2) * (3 - 2 * unit(t)); })},
    {"noise", plain(1, noise)},
    {"rand", plain(3, [](Arguments a) { return std::lerp(a[0].number(), a[1].number(), noise(a.subspan(2))); })},
    {"pad", plain(2, [](Arguments a) { return fmt::format("{:0{}}", a[0].integer(), std::max(1, a[1].integer())); })},
    {"at", plain(2, [](Arguments a) { return pick(splitWords(a[0].text()), a[1].integer()); })},
    {"pick", plain(2, [](Arguments a) { return pick(a.subspan(1), a[0].integer()); })},
    {"length", plain(1, [](Arguments a) { return static_cast<double>(flatten(a).size()); })},
    {"mix", plain(3, [](Arguments a) { return mix(a[0], a[1], a[2].number()); })},
    {"alpha", plain(2, [](Arguments a) { return withAlpha(a[0], a[1].number()); })},
    {"ramp", plain(2, [](Arguments a) { return ramp(a[0].number(), flatten(a.subspan(1))); })},
    {"files", plain(2, fileStems)},
    {"embed", plain(1, [](Arguments a) { return embedPng(a[0].text()); })},
    {"linear", {2, linear}},
    {"linearAt", {5, linearAt}},
    {"radial", {4, [](Arguments a, const Definer& define) { return radial("objectBoundingBox", a, define); }}},
    {"radialAt", {4, [](Arguments a, const Definer& define) { return radial("userSpaceOnUse", a, define); }}},
    {"blur",
     {1,
      [](Arguments a, const Definer& define) {
          // With one argument, back() is that same argument, so blur(3) is even, while blur(3, 5)
          // blurs by 3 across and 5 down.
          return filter(fmt::format(R"(<feGaussianBlur stdDeviation="{} {}"/>)", a[0].text(), a.back().text()), define);
      }}},
    {"shadow",
     {4,
      [](Arguments a, const Definer& define) {
          // Without an operator, feComposite draws its first input over the second, which puts the
          // source on top of its shadow.
          return filter(shadowSteps(a, "in") + R"(<feComposite in="SourceGraphic" in2="s"/>)", define);
      }}},
    {"inset",
     {4,
      [](Arguments a, const Definer& define) {
          // The input left out is the previous result, the colour outside the shifted outline;
          // "atop" draws it over the source but only where the source has alpha.
          return filter(shadowSteps(a, "out") + R"(<feComposite in2="SourceGraphic" operator="atop"/>)", define);
      }}},
};

}  // namespace

Value callFunction(std::string_view name, Arguments arguments, const Definer& define) {
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) throw Error("unknown function '{}'", name);
    const Function& function = found->second;
    if (arguments.size() < function.leastArguments) throw Error("{} takes {} arguments", name, function.leastArguments);
    // Stands in for an empty definer and throws only when it is called, so functions that define
    // nothing also work outside a picture.
    const Definer refuse = [name](auto&&...) -> std::string { throw Error("{} works only inside a picture", name); };
    return function.call(arguments, define ? define : refuse);
}

}  // namespace orb::pack
