/*
 * Wraps JsonCpp for parsing and writing, and gives JsonView its lookups. A failed lookup yields a
 * view of the shared null value, so lookups can be chained without checks and the final read falls
 * back to its default.
 */
#include "engine/base/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace orb {
namespace {

constexpr int kMaxDepth = 64;

}  // namespace

std::optional<Json::Value> parseJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    try {
        // Empty text is turned away first, as its data pointer may be null.
        if (!text.empty() && reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // The library throws, instead of failing, on text that is nested too deep.
    }
    return {};
}

std::string toStyledJson(const Json::Value& value) {
    return Json::StyledWriter().write(value);
}

std::string toCompactJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

JsonView JsonView::operator[](std::string_view member) const {
    // JsonCpp's find throws on a value that is neither an object nor null, hence the type check.
    const Json::Value* found =
        m_value->isObject() ? m_value->find(member.data(), member.data() + member.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

JsonView JsonView::operator[](std::size_t index) const {
    return index < size() ? (*m_value)[static_cast<Json::ArrayIndex>(index)] : Json::Value::nullSingleton();
}

std::string JsonView::asString(std::string_view fallback) const {
    return m_value->isString() ? m_value->asString() : std::string(fallback);
}

}  // namespace orb
