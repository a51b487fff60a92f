// Whole folders.
#pragma once

#include <string>

/// A new folder that only we can enter, removed with all it holds at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Empty when the folder could not be made.
    const std::string& path() const { return location; }

private:
    std::string location;
};

/// Copies the files and folders in `from` into `to`, over those of the same names. Links are left out.
bool copy_folder(const std::string& from, const std::string& to);
