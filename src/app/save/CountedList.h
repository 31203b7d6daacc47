#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Json.h"

namespace orb {

/// A list of the save records, which stands beside a member that holds its length.
struct CountedList {
    /// As many entries as both the count and the list have.
    std::vector<JsonView> read(JsonView record) const {
        const std::size_t stated = std::max(record[countMember].asInt(), 0);
        std::vector<JsonView> entries;
        const JsonView list = record[listMember];
        for (std::size_t i = 0; i < std::min(stated, list.size()); ++i) entries.push_back(list[i]);
        return entries;
    }

    /// A new entry at the end.
    Json::Value& append(Json::Value& record) const {
        Json::Value& list = record[listMember];
        record[countMember] = static_cast<int>(list.size()) + 1;
        return list.append(Json::objectValue);
    }

    const char* countMember;
    const char* listMember;
};

inline constexpr CountedList kAppDataList{"appdatacnt", "appdatalist"};

}  // namespace orb
