#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace orb::vtutils {

/// Whether the path, taken as it stands, is a file that can be read.
bool bExistFile(std::string_view path);

/// The path of a file in the writable folder; empty for a name that could lead out of it.
std::string writableFilePath(std::string_view name);

/// Replaces a file of the writable folder in one step. On any failure the old file stays whole.
bool saveFile(std::string_view name, ByteView data);
/// A file of the writable folder; nothing if it is missing, unreadable or empty.
std::optional<Bytes> loadFile(std::string_view name);
/// Deletes a file of the writable folder; false if there was none.
bool removeFile(std::string_view name);

}  // namespace orb::vtutils
