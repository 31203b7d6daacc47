#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

namespace orb {

/// Nothing unless the path is a regular file that could be read whole.
std::optional<Bytes> readFile(const std::filesystem::path& path);
/// Writes a temporary file beside it, flushes it to disk and renames it. On any failure the old file stays whole. The
/// temporary file is always made anew, never opened through a link.
bool writeFileAtomically(const std::filesystem::path& path, ByteView bytes);
/// One path component, which cannot lead out of the folder it is put into.
bool isPlainFileName(std::string_view name);

/// Finds assets by name and knows the folder that the game may write to.
class Files {
public:
    /// The folders that hold assets, first searched first. Forgets the search paths.
    void setRoots(std::vector<std::filesystem::path> roots);
    /// A name is looked for in each root itself, then in each search path below it.
    void addSearchPath(std::string_view folder);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }

    /// An absolute path stands for itself.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    /// Reports an asset that is missing.
    std::optional<Bytes> read(std::string_view name) const;

    /// Creates the folder; false if it cannot be written to.
    bool setWritableFolder(const std::filesystem::path& folder);
    const std::filesystem::path& getWritableFolder() const { return m_writableFolder; }
    /// Deletes the temporary files of writes that were cut short, as a launch finds them.
    void removeStaleTemporaryFiles() const;
    /// Nothing unless the name is plain and there is a writable folder.
    std::optional<std::filesystem::path> writablePath(std::string_view name) const;

private:
    std::vector<std::filesystem::path> m_roots;
    std::vector<std::string> m_searchPaths;
    std::filesystem::path m_writableFolder;
};

Files& files();

/// The name of a file that lies in the same folder as the asset `name`.
std::string siblingAsset(std::string_view name, std::string_view sibling);

}  // namespace orb
