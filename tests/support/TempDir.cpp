// A scratch folder and whole-file helpers.
#include "TempDir.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace brixo::test {

namespace fs = std::filesystem;

// Each char of the view becomes one byte by its own value, with no text conversion.
Bytes toBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// The standard library takes TMPDIR and similar variables into account; when it reports an error,
// such as a folder that does not exist, /tmp is used.
static fs::path temporaryFolder() {
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    return error ? fs::path("/tmp") : folder;
}

TempDir::TempDir(std::string_view prefix) {
    // mkdtemp replaces the trailing six X's in place, so afterwards `pattern` names the created
    // folder, for example /tmp/q7test- followed by six chosen characters.
    std::string pattern = (temporaryFolder() / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp fails when a prefix holding a slash names a missing subfolder; TempDirTest relies on
    // that throwing.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a scratch folder " + pattern + ": " +
                                 std::strerror(errno));
    // The trailing slash lets path() append names without a separator.
    root_ = pattern + "/";
}

// Adds owner read, write and search to the root and every real directory below it so remove_all
// can delete entries inside folders a test made read-only. Symbolic links are skipped so nothing
// outside the tree changes. The first error ends the walk without a report.
static void makeOwnerWritable(const fs::path& folder) {
    std::error_code error;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
}

// Errors go into an error_code, so the destructor never throws and a folder it cannot remove stays
// behind.
TempDir::~TempDir() {
    if (kept_)
        return;
    makeOwnerWritable(root_);
    std::error_code error;
    fs::remove_all(root_, error);
}

std::string TempDir::path(std::string_view name) const {
    return root_ + std::string(name);
}

// Only top-level entries are removed, each recursively; permissions are not restored here and
// errors are ignored.
void TempDir::sweep() const {
    std::error_code error;
    for (const auto& item : fs::directory_iterator(root_, error))
        fs::remove_all(item.path(), error);
}

// A missing file leaves the stream failed, which yields an empty range.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, std::span<const uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing before the check makes a failed flush of buffered bytes count as a failure too.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void writeFile(const std::string& path, std::string_view text) {
    writeFile(path, toBytes(text));
}

std::vector<std::string> listFolder(const std::string& folder) {
    std::vector<std::string> names;
    // This overload throws std::filesystem::error when the folder cannot be read; sorting makes
    // the result independent of directory order.
    for (const auto& item : fs::directory_iterator(folder))
        names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace brixo::test
