/*
 * Makes a temporary folder that lives as long as its object, and copies folder trees. copy_folder
 * and copy_entry call each other, one level of the tree per round, and a failure at any depth
 * travels back up as false.
 */
#include "platform/folders.h"

#include "platform/files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Looks at a link itself, not at its target, so copying cannot follow links out of the tree.
fs::file_type type_of(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

bool copy_entry(const std::string& from, const std::string& to) {
    if (type_of(from) == fs::file_type::directory) return copy_folder(from, to);
    if (type_of(from) != fs::file_type::regular) return true;
    const auto content = read_file(from);
    return content && write_file(to, *content);
}

} // namespace

TemporaryFolder::TemporaryFolder() {
    std::error_code ignored;
    location = fs::temp_directory_path(ignored) / "quellor-XXXXXX";
    // mkdtemp replaces the six X's in place, hence the writable data().
    location = mkdtemp(location.data()) ? absolute_path(location) : "";
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(location, ignored);
}

bool copy_folder(const std::string& from, const std::string& to) {
    const auto names = list_directory(from);
    if (!names || type_of(from) != fs::file_type::directory) return false;

    std::error_code error;
    fs::create_directories(to, error);
    // all_of stops at the first failure; what was copied before it stays in `to`.
    return !error && std::ranges::all_of(*names, [&](const std::string& name) {
        return copy_entry(from + '/' + name, to + '/' + name);
    });
}
