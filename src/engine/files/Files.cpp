/*
 * Finds and reads assets, and writes files so that a reader sees either the old or the new
 * content. Lookups walk the roots and search paths and end in readFile(). Writes go to a temporary
 * file that is renamed over the target only after it has reached the disk. Names for the writable
 * folder must be single path components.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/base/Immortal.h"
#include "engine/base/Report.h"

namespace orb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

/// A new file that nothing else has opened: one left at the name, a link to a file elsewhere among them, is removed
/// first rather than written through.
File createExclusively(const fs::path& path) {
    // O_EXCL makes the open fail if anything has the name, even a dangling link.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    constexpr mode_t kMode = 0666;
    int descriptor = open(path.c_str(), kFlags, kMode);
    // Tries once more only; if the name is taken again in between, the write fails.
    if (descriptor < 0 && errno == EEXIST && unlink(path.c_str()) == 0) descriptor = open(path.c_str(), kFlags, kMode);
    if (descriptor < 0) return nullptr;
    File file(fdopen(descriptor, "wb"));
    // A failed fdopen leaves the descriptor with the caller.
    if (!file) close(descriptor);
    return file;
}

bool writeDurably(const fs::path& path, ByteView bytes) {
    File file = createExclusively(path);
    if (!file) return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
    // The order matters: fflush hands the buffered bytes to the system, fsync puts them on disk,
    // and fclose can still report an error. Releasing the pointer first prevents a second close.
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 && std::fclose(file.release()) == 0;
}

}  // namespace

std::optional<Bytes> readFile(const fs::path& path) {
    // Checking the type first keeps fopen from blocking on a named pipe.
    const File file(isFile(path) ? std::fopen(path.c_str(), "rbe") : nullptr);
    struct stat status {};
    if (!file || fstat(fileno(file.get()), &status) != 0) return {};
    Bytes bytes(status.st_size);
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return {};
    return bytes;
}

bool writeFileAtomically(const fs::path& path, ByteView bytes) {
    // One fixed name, so that a crash leaves at most one stray file and the next write takes it over.
    const fs::path temporary = path.native() + std::string(kTemporarySuffix);
    // The suffix keeps both names in one folder, and so normally on one file system, which rename
    // needs to replace the target in one step.
    if (writeDurably(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv literal keeps the NUL as a third forbidden character; a plain C string would end
    // before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

void Files::setRoots(std::vector<fs::path> roots) {
    m_roots = std::move(roots);
    m_searchPaths.clear();
}

void Files::addSearchPath(std::string_view folder) {
    m_searchPaths.emplace_back(folder);
}

std::optional<fs::path> Files::find(std::string_view name) const {
    const fs::path wanted(name);
    if (wanted.is_absolute()) return isFile(wanted) ? std::optional(wanted) : std::nullopt;
    // Root order outranks search path order: with roots A and B and search path p, x is tried as
    // A/x, A/p/x, B/x, B/p/x.
    for (const fs::path& root : m_roots) {
        if (isFile(root / wanted)) return root / wanted;
        for (const std::string& folder : m_searchPaths) {
            if (isFile(root / folder / wanted)) return root / folder / wanted;
        }
    }
    return {};
}

std::optional<Bytes> Files::read(std::string_view name) const {
    const auto path = find(name);
    auto bytes = path ? readFile(*path) : std::nullopt;
    if (!bytes) reportBadAsset(name, path ? "cannot be read" : "is missing");
    return bytes;
}

bool Files::setWritableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The result of creating the folder is ignored; what counts is that a folder is there and can
    // be written to. On failure the earlier folder stays in use.
    if (!fs::is_directory(folder, error) || access(folder.c_str(), W_OK | X_OK) != 0) return false;
    // Made absolute so that a later change of working directory does not move it.
    m_writableFolder = fs::absolute(folder, error);
    return true;
}

std::optional<fs::path> Files::writablePath(std::string_view name) const {
    if (m_writableFolder.empty() || !isPlainFileName(name)) return {};
    return m_writableFolder / name;
}

void Files::removeStaleTemporaryFiles() const {
    std::error_code error;
    // With no writable folder set, opening the iterator fails and the loop does not run.
    for (fs::directory_iterator entry(m_writableFolder, error), end; !error && entry != end; entry.increment(error)) {
        // A link is removed, never what it points to.
        const fs::path& path = entry->path();
        std::error_code ignored;
        const bool folder = entry->symlink_status(ignored).type() == fs::file_type::directory;
        if (path.native().ends_with(kTemporarySuffix) && !folder) unlink(path.c_str());
    }
}

Files& files() {
    return immortal<Files>();
}

std::string siblingAsset(std::string_view name, std::string_view sibling) {
    return fs::path(name).replace_filename(sibling).string();
}

}  // namespace orb
