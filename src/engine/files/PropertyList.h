#pragma once

#include <json/forwards.h>

#include <string>

#include "engine/base/StringMap.h"

namespace orb {

/// Reads an XML property list whose root is a dictionary. A missing or damaged one is reported and reads as null.
Json::Value readPropertyList(std::string_view name);
/// The text entries of a property list.
StringMap<std::string> readDictionary(std::string_view name);

}  // namespace orb
