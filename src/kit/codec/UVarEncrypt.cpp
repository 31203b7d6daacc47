/*
 * Stores each value under the Base64 of its name, itself in Base64. All setters end in SetVar and
 * all getters start from GetVar, so a number travels as decimal text and can also be read as a
 * string.
 */
#include "kit/codec/UVarEncrypt.h"

#include "kit/codec/Base64.h"
#include "kit/util/Text.h"

namespace orb {

void UVarEncrypt::SetVar(std::string_view name, ByteView value) {
    m_values.insert_or_assign(base64_encode(name), base64_encode(value));
}

void UVarEncrypt::SetVarString(std::string_view name, std::string_view text) {
    SetVar(name, asBytes(text));
}

void UVarEncrypt::SetVarInt32(std::string_view name, std::int32_t value) {
    SetVarInt64(name, value);
}

void UVarEncrypt::SetVarInt64(std::string_view name, std::int64_t value) {
    SetVarString(name, std::to_string(value));
}

std::string UVarEncrypt::GetVar(std::string_view name) const {
    const auto entry = m_values.find(base64_encode(name));
    return entry == m_values.end() ? std::string() : base64_decode(entry->second);
}

std::string UVarEncrypt::GetVarString(std::string_view name, std::string_view defaultText) const {
    std::string text = GetVar(name);
    // A stored empty text cannot be told from a missing name, so both give the default.
    if (text.empty()) text = defaultText;
    return text;
}

std::int32_t UVarEncrypt::GetVarInt32(std::string_view name, std::int32_t defaultValue) const {
    // Only the low 32 bits survive: 4294967297, stored by SetVarInt64, is read here as 1.
    return static_cast<std::int32_t>(GetVarInt64(name, defaultValue));
}

std::int64_t UVarEncrypt::GetVarInt64(std::string_view name, std::int64_t defaultValue) const {
    const std::string text = GetVar(name);
    return text.empty() ? defaultValue : vtutils::leadingInteger(text);
}

}  // namespace orb
