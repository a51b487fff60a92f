/*
 * Keeps an INI file in memory between loading and saving. The constructor reads the file once,
 * text and number look values up, set changes the copy in memory, and nothing reaches the disk
 * before save. Content holds the SimpleIni object, which keeps that library out of the header,
 * together with what save needs besides the entries.
 */
#include "platform/ini.h"

#include "core/text.h"
#include "platform/files.h"

// Compiled here, because the ready-made library would bring ICU along.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <utility>

namespace {

/// SimpleIni keeps a comment with the entry that follows it, and so would drop those at the end of the file.
std::string closing_comments(const std::string& text) {
    std::string comments;
    for (const std::string& line : split(text, '\n')) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == line.npos) continue;
        if (is_one_of(line[start], ";#")) {
            comments += line + '\n';
        } else {
            // An entry or section shows that the comments so far were not the last: of "#a",
            // "k=1", "#b" only "#b" remains.
            comments.clear();
        }
    }
    return comments;
}

} // namespace

struct IniFile::Content {
    CSimpleIniA entries;
    std::string closing_comments;
    bool unreadable = false; // saving would then throw away what the file holds
};

IniFile::IniFile(std::string path) : path(std::move(path)), content(std::make_unique<Content>()) {
    if (const auto text = read_file(this->path)) {
        content->unreadable = content->entries.LoadData(*text) < 0;
        content->closing_comments = closing_comments(*text);
    } else {
        // A missing file is a valid empty start and may be saved; one that exists but could not be
        // read must not be overwritten.
        content->unreadable = check_file(this->path);
    }
}

// Defined here because unique_ptr can destroy Content only where the type is complete.
IniFile::~IniFile() = default;

std::string IniFile::text(const char* section, const char* key, const std::string& fallback) const {
    const char* found = content->entries.GetValue(section, key);
    if (!found) return fallback;

    std::string value = found;
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

int IniFile::number(const char* section, const char* key, int fallback) const {
    const std::string value = text(section, key, "");
    // A key with an empty value gives the fallback too, just like a missing key.
    return value.empty() ? fallback : leading_number(value);
}

void IniFile::set(const char* section, const char* key, const std::string& value) {
    content->entries.SetValue(section, key, value.c_str());
}

bool IniFile::save() const {
    std::string text;
    if (content->unreadable || content->entries.Save(text) < 0) return false;
    if (!content->closing_comments.empty()) text += '\n' + content->closing_comments;
    return write_file(path, text, {.owner_only = true});
}
