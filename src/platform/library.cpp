/*
 * Derives the library's folders from one root and keeps them in globals that user_file reads, so
 * the root must be set first.
 */
#include "platform/library.h"

#include "platform/files.h"

void init_file_paths(std::string_view root) {
    CAVRUND_DIR = path_build(root, "");
    CAVRUND_DIR_SCPT = CAVRUND_DIR + "scpt";
    CAVRUND_DIR_TEXT = CAVRUND_DIR + "text";
    CAVRUND_DIR_USER = CAVRUND_DIR + "user";
    CAVRUND_DIR_XTRA = CAVRUND_DIR + "xtra";
    CAVRUND_DIR_GAME = CAVRUND_DIR + "game";
}

void open_library(std::string root) {
    if (root.empty() || !is_separator(root.back())) root += '/';
    // Quits before the globals change if the directory is missing.
    validate_dir(root);
    init_file_paths(root);
}

std::string user_file(std::string_view name) { return path_build(CAVRUND_DIR_USER, name); }
