/*
 * Creates a uniquely named temporary folder and makes it the current directory, so relative names
 * in a test land there. The destructor steps out to the parent before it deletes the whole tree.
 */
#include "e2e/working_folder.h"

#include "e2e/process.h"

WorkingFolder::WorkingFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quellor-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    std::filesystem::current_path(path = name);
    unsetenv("QUELLOR_PATH");
}

WorkingFolder::~WorkingFolder() {
    std::filesystem::current_path(path.parent_path());
    std::filesystem::remove_all(path);
}

void WorkingFolder::install() const {
    Process cmake({CMAKE_COMMAND, "--install", BUILD_DIR, "--prefix", path}, "install.log");
    if (cmake.exit_code() != 0) throw std::runtime_error(cmake.output());
}
