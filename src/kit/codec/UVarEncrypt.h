#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace orb {

/// Named values held Base64-encoded, so that a memory search for a name or a number finds nothing. There is no key:
/// it keeps no secret. An empty value counts as absent; a number is its decimal text.
class UVarEncrypt {
public:
    UVarEncrypt() = default;
    UVarEncrypt(const UVarEncrypt&) = default;
    UVarEncrypt(UVarEncrypt&&) = default;
    UVarEncrypt& operator=(const UVarEncrypt&) = default;
    UVarEncrypt& operator=(UVarEncrypt&&) = default;
    virtual ~UVarEncrypt() = default;

    void SetVar(std::string_view name, ByteView value);
    void SetVarString(std::string_view name, std::string_view text);
    void SetVarInt32(std::string_view name, std::int32_t value);
    void SetVarInt64(std::string_view name, std::int64_t value);

    std::string GetVar(std::string_view name) const;
    std::string GetVarString(std::string_view name, std::string_view defaultText = {}) const;
    std::int32_t GetVarInt32(std::string_view name, std::int32_t defaultValue = 0) const;
    std::int64_t GetVarInt64(std::string_view name, std::int64_t defaultValue = 0) const;

private:
    std::map<std::string, std::string> m_values;
};

}  // namespace orb
