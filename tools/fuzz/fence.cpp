// The linker sends the client's calls of open, fopen, fclose, rename and remove here.
#include "fuzz/fence.h"

#include "platform/library.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>

namespace {

bool raised = false;
bool library_changed = false;
// Holds what fopen() opened while the fence was up and fclose() has not closed yet.
std::set<FILE*> open_files;

/// libFuzzer saves a finding in the middle of the run, under a name that ends in its checksum.
bool is_finding(std::string_view path) {
    constexpr size_t CHECKSUM_DIGITS = 40;
    const size_t dash = path.find_last_not_of("0123456789abcdef");
    return dash != path.npos && path[dash] == '-' && path.size() - dash - 1 == CHECKSUM_DIGITS;
}

// A refused read fails with EACCES, like a file without permission. A refused write aborts the
// run, unless the player may have named the path.
bool may_reach(const char* path, bool writing) {
    if (!raised || is_finding(path)) return true;

    // Normalising resolves each ".." first, so a path that starts in the library but climbs out of
    // it does not match.
    if (std::filesystem::path(path).lexically_normal().string().starts_with(CAVRUND_DIR)) {
        // The attempt counts, whether or not the real call succeeds.
        library_changed |= writing;
        return true;
    }
    if (writing && !fence::player_named_a_path) {
        std::fprintf(stderr, "ERROR: a write outside the library, to \"%s\"\n", path);
        std::abort();
    }
    errno = EACCES;
    return false;
}

} // namespace

void fence::raise() { raised = true; }

// The fclose() here also goes to __wrap_fclose(), which takes the file out of the set. Without
// that the loop would not end.
bool fence::lower() {
    while (!open_files.empty()) std::fclose(*open_files.begin());
    raised = false;
    return library_changed;
}

extern "C" {

int __real_open(const char* path, int flags, mode_t mode);
FILE* __real_fopen(const char* path, const char* mode);
int __real_fclose(FILE* file);
int __real_rename(const char* from, const char* to);
int __real_remove(const char* path);

int __wrap_open(const char* path, int flags, mode_t mode) {
    // O_RDONLY has no bit to test, so the writing flags are tested. O_CREAT counts because it can
    // make a file even when opened for reading.
    return may_reach(path, flags & (O_WRONLY | O_RDWR | O_CREAT)) ? __real_open(path, flags, mode) : -1;
}

FILE* __wrap_fopen(const char* path, const char* mode) {
    // The plus sign catches "r+", which writes without a 'w' or 'a'.
    FILE* file = may_reach(path, std::strpbrk(mode, "wa+")) ? __real_fopen(path, mode) : nullptr;
    if (file && raised) open_files.insert(file);
    return file;
}

int __wrap_fclose(FILE* file) {
    open_files.erase(file);
    return __real_fclose(file);
}

int __wrap_rename(const char* from, const char* to) {
    // Renaming changes both places, so both count as writes.
    return may_reach(from, true) && may_reach(to, true) ? __real_rename(from, to) : -1;
}

int __wrap_remove(const char* path) { return may_reach(path, true) ? __real_remove(path) : -1; }
}
