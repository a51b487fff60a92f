// Paths, and reading and writing files.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Names from servers and from players' files may be written with either separator.
constexpr bool is_separator(char c) { return c == '/' || c == '\\'; }

/// Joins a directory and a file name; a name that begins with '~' or a separator stands alone.
std::string path_build(std::string_view path, std::string_view file);

std::string absolute_path(const std::string& path);

/// What follows the last separator or ':'.
std::string extract_file_name(std::string_view path);

/// Turns text from the server into a file name that cannot leave the folder it is joined to.
std::string safe_file_name(std::string_view text);

/// Whether a relative path stays in its folder: no root, home or drive, and no two dots in a row.
bool stays_inside(std::string_view path);

/// Leaves room for an extension within what file systems allow.
constexpr size_t LONGEST_FILE_STEM = 249;

/// At most LONGEST_FILE_STEM characters of `name`, with `extension` added unless they end in it.
std::string with_extension(std::string_view name, std::string_view extension);

bool check_file(const std::string& path);
bool check_dir(const std::string& path);

/// These quit when the file or directory is missing.
void validate_file(const std::string& path);
void validate_dir(const std::string& path);

/// The names in a directory, in the system's order; none when it cannot be opened.
std::optional<std::vector<std::string>> list_directory(const std::string& path);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Home directories are not expanded: a name that begins with '~' gives the empty path.
std::string path_parse(std::string_view file);

/// No file on failure; a directory does not open.
File my_fopen(std::string_view file, const char* mode);

/// 0 on success, 1 when closing failed, -1 without a file.
int my_fclose(File& file);

/// One line with its tabs expanded and unprintable characters dropped.
/// None at the end of the file, and for a line of `limit` characters or more.
std::optional<std::string> my_fgets(const File& file, size_t limit = 1024);

/// The next byte, or -1 at the end.
int my_fgetc(const File& file);
int my_fpeekc(const File& file);

std::optional<std::string> read_file(std::string_view path);

/// A file to append to and read back. It loses its name as soon as it is open, so that nothing is left of it however
/// the program ends.
File open_scratch_file(const std::string& path);
bool append_to(const File& file, std::string_view bytes);
std::optional<std::string> read_back(const File& file);

struct WriteOptions {
    bool keep_backup = false; // the old file becomes NAME.bak, unless there is one already
    bool owner_only = false;
};

/// Writes beside the file and renames into place, so that a failure (false, with errno) keeps the old file.
bool write_file(std::string_view path, std::string_view content, WriteOptions options = {});
