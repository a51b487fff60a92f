// Settings in an INI file. Names are compared without regard to case, and the player's comments survive a save.
#pragma once

#include <memory>
#include <string>

class IniFile {
public:
    /// A file that cannot be read has no keys.
    explicit IniFile(std::string path);
    ~IniFile();

    /// Without the double quotes around it, if it has any.
    std::string text(const char* section, const char* key, const std::string& fallback) const;

    /// A value that is not a number reads as 0.
    int number(const char* section, const char* key, int fallback) const;
    bool flag(const char* section, const char* key, bool fallback) const { return number(section, key, fallback) != 0; }

    void set(const char* section, const char* key, const std::string& value);
    void set(const char* section, const char* key, int value) { set(section, key, std::to_string(value)); }

    /// Leaves the file readable by its owner only, since it may hold a password. On failure the old file stays.
    bool save() const;

private:
    struct Content;

    std::string path;
    std::unique_ptr<Content> content;
};
