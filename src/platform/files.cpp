/*
 * Builds and checks path names and moves whole files or single lines between disk and memory.
 * Files are opened for reading through my_fopen, which refuses directories and turns a leading '~'
 * into the empty path; the File it returns closes itself. write_file goes another way: it fills a
 * draft in the target's folder and renames it over the target, so the old content stays until the
 * new is complete. Failures come back as empty results or false, except from the two validate
 * functions, which quit.
 */
#include "platform/files.h"

#include "core/format.h"
#include "core/log.h"
#include "core/text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t LONGEST_RAW_LINE = 1022;
constexpr size_t TAB_STOP = 8;

bool is_rooted(std::string_view path) { return !path.empty() && (path.front() == '~' || is_separator(path.front())); }

// Peeking first tells the end of the file, which gives none, from an empty line, which gives an
// empty string. An overlong line also gives none, and its remainder stays unread.
std::optional<std::string> read_raw_line(const File& file) {
    if (my_fpeekc(file) == EOF) return std::nullopt;

    std::string line;
    for (int c = my_fgetc(file); c != EOF && c != '\n'; c = my_fgetc(file)) {
        if (line.size() == LONGEST_RAW_LINE) return std::nullopt;
        line += static_cast<char>(c);
    }
    return line;
}

std::optional<std::string> read_rest(const File& file) {
    std::string content;
    char block[4096];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) content.append(block, count);
    // fread returns 0 both at the end and on an error, so only ferror shows whether the content is
    // complete.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

bool write_new_file(const std::string& path, std::string_view content, bool owner_only) {
    // O_EXCL makes the call fail if the name exists, even as a link, so the permissions given here
    // are those of a new file.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, owner_only ? 0600 : 0666);
    File file(fd < 0 ? nullptr : fdopen(fd, "wb"));
    if (!file) return false;
    const bool written = append_to(file, content);
    // Closing flushes the buffer, so a full disk may show up only now. The file is closed even
    // when the write failed.
    return my_fclose(file) == 0 && written;
}

/// The draft's own name is short, so that it fits wherever the file's name does.
std::string draft_beside(const std::string& path) {
    // Staying in the target's folder keeps both names on one file system, which rename needs. The
    // process id keeps two running programs from sharing a draft.
    return fs::path(path).replace_filename(format(".draft-%d", getpid()));
}

} // namespace

std::string path_build(std::string_view path, std::string_view file) {
    // An empty `file` is not rooted, so "lib" and "" give "lib/".
    if (path.empty() || is_rooted(file)) return std::string(file);
    return std::string(path).append(path.ends_with('/') ? "" : "/").append(file);
}

std::string absolute_path(const std::string& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored);
}

// Without a separator find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
// name.
std::string extract_file_name(std::string_view path) { return std::string(path.substr(path.find_last_of(":/\\") + 1)); }

std::string safe_file_name(std::string_view text) {
    std::string name(text);
    std::ranges::replace_if(name, is_separator, '_');
    if (name.starts_with('~')) name.front() = '_';
    return name;
}

bool stays_inside(std::string_view path) { return !is_rooted(path) && !contains(path, ":") && !contains(path, ".."); }

std::string with_extension(std::string_view name, std::string_view extension) {
    std::string result = cut(name, LONGEST_FILE_STEM);
    // A name no longer than the extension gets it added even if the two are equal: ".txt" becomes
    // ".txt.txt", so that a stem remains.
    if (result.size() <= extension.size() || !suffix(result, extension)) result += extension;
    return result;
}

bool check_file(const std::string& path) { return access(path.c_str(), F_OK) == 0 && !check_dir(path); }

bool check_dir(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void validate_file(const std::string& path) {
    if (!check_file(path)) quit_fmt("Cannot find required file:\n%s", path);
}

void validate_dir(const std::string& path) {
    if (!check_dir(path)) quit_fmt("Cannot find required directory:\n%s", path);
}

std::optional<std::vector<std::string>> list_directory(const std::string& path) {
    std::error_code error;
    std::vector<std::string> names;
    // A failed increment also ends the loop, so the check after it is what tells a broken listing
    // from a finished one.
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error) return std::nullopt;
    return names;
}

std::string path_parse(std::string_view file) { return std::string(file.starts_with('~') ? "" : file); }

File my_fopen(std::string_view file, const char* mode) {
    const std::string path = path_parse(file);
    // fopen can open a directory for reading and fail only at the first read, so directories are
    // turned away beforehand.
    if (check_dir(path)) {
        errno = EISDIR;
        return nullptr;
    }
    return File(std::fopen(path.c_str(), mode));
}

int my_fclose(File& file) {
    if (!file) return -1;
    // release() gives up ownership first; otherwise FileCloser would close the same stream again.
    return std::fclose(file.release()) == 0 ? 0 : 1;
}

std::optional<std::string> my_fgets(const File& file, size_t limit) {
    const auto raw = read_raw_line(file);
    if (!raw) return std::nullopt;

    std::string line;
    for (char c : *raw) {
        if (c == '\t') {
            // Room for a full tab stop is demanded even where fewer spaces would be added. A tab
            // after 3 characters adds 5, one after 8 adds 8.
            if (line.size() + TAB_STOP >= limit) return std::nullopt;
            line.append(TAB_STOP - line.size() % TAB_STOP, ' ');
        } else if (is_printable(c)) {
            line += c;
            if (line.size() >= limit) return std::nullopt;
        }
    }
    return line;
}

int my_fgetc(const File& file) { return std::getc(file.get()); }

// ungetc does nothing with EOF and returns it, so peeking at the end is harmless.
int my_fpeekc(const File& file) { return std::ungetc(my_fgetc(file), file.get()); }

std::optional<std::string> read_file(std::string_view path) {
    const File file = my_fopen(path, "rb");
    if (!file) return std::nullopt;

    return read_rest(file);
}

File open_scratch_file(const std::string& path) {
    File file = my_fopen(path, "wb+");
    if (file) std::remove(path.c_str());
    return file;
}

bool append_to(const File& file, std::string_view bytes) {
    // fwrite returns 0 for an item of no bytes, which would look like a failure.
    return bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
}

std::optional<std::string> read_back(const File& file) {
    // A stream must be flushed or repositioned between writing and reading. The read ends at the
    // end of the file, where the next append belongs.
    if (std::fflush(file.get()) != 0) return std::nullopt;
    std::rewind(file.get());
    return read_rest(file);
}

bool write_file(std::string_view path, std::string_view content, WriteOptions options) {
    const std::string target = path_parse(path);
    if (target.empty()) {
        errno = ENOENT;
        return false;
    }

    const std::string draft = draft_beside(target);
    // A draft left by an earlier process with the same id would make O_EXCL fail.
    std::remove(draft.c_str());

    if (write_new_file(draft, content, options.owner_only)) {
        std::error_code ignored;
        // The backup must be taken before the rename replaces the old content. If copying fails,
        // the save goes on regardless.
        if (options.keep_backup) fs::copy_file(target, target + ".bak", fs::copy_options::skip_existing, ignored);
        if (std::rename(draft.c_str(), target.c_str()) == 0) return true;
    }

    // std::remove may change errno, and callers are to see why the write failed.
    const int reason = errno;
    std::remove(draft.c_str());
    errno = reason;
    return false;
}
