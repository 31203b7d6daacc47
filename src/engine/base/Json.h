#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orb {

/// Nothing if the text is not JSON or is nested absurdly deep.
std::optional<Json::Value> parseJson(std::string_view text);
/// Indented, with a final line break.
std::string toStyledJson(const Json::Value& value);
/// One line, without a line break.
std::string toCompactJson(const Json::Value& value);

/// Reads JSON that came from outside. Any shape is harmless: what is absent, out of range or of the wrong type reads as
/// the default. It borrows the value it is given.
///
///     const int wins = JsonView(reply)["record"]["win"].asInt();
class JsonView {
public:
    JsonView(const Json::Value& value) : m_value(&value) {}
    JsonView(Json::Value&&) = delete;

    JsonView operator[](std::string_view member) const;
    JsonView operator[](std::size_t index) const;
    /// The length of an array; 0 for anything else.
    std::size_t size() const { return m_value->isArray() ? m_value->size() : 0; }
    bool exists() const { return !m_value->isNull(); }
    const Json::Value& value() const { return *m_value; }

    bool asBool(bool fallback = false) const { return m_value->isBool() ? m_value->asBool() : fallback; }
    int asInt(int fallback = 0) const { return m_value->isInt() ? m_value->asInt() : fallback; }
    std::int64_t asInt64(std::int64_t fallback = 0) const { return m_value->isInt64() ? m_value->asInt64() : fallback; }
    double asDouble(double fallback = 0) const { return m_value->isNumeric() ? m_value->asDouble() : fallback; }
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    std::string asString(std::string_view fallback = {}) const;

private:
    const Json::Value* m_value;
};

}  // namespace orb
