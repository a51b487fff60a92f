/*
 * Names files after the running executable and looks up environment variables.
 */
#include "platform/program.h"

#include "core/log.h"

#include <cstdlib>
#include <filesystem>

std::string named_after_program(std::string_view extension) {
    std::error_code failure;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    // If the link cannot be read, argv0 serves as the path.
    if (failure) program = argv0;
    return program.replace_extension(extension);
}

std::string environment_value(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
