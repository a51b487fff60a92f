// A temporary folder that is the current directory while it lives.
#pragma once

#include <filesystem>

struct WorkingFolder {
    WorkingFolder();
    ~WorkingFolder();

    /// Makes it the program folder of this build.
    void install() const;

    std::filesystem::path path;
};
