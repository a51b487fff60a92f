/*
 * Settles the name of the INI file, makes the file from its ".default" copy when it is absent, and
 * then opens and checks the library that its LibPath names. The order matters, since the library's
 * place is read from the INI file.
 */
#include "desktop/program_folder.h"

#include "core/log.h"
#include "core/text.h"
#include "desktop/font.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/library.h"
#include "platform/program.h"

namespace {

constexpr size_t LONGEST_LIBRARY_PATH = 999;

void copy_default_ini() {
    const std::string default_file = ini_file + ".default";
    // With no copy to start from this only logs and returns, and init_stuff goes on to
    // validate_file with the INI file still missing.
    if (!check_file(default_file)) return plog_fmt("Error: Neither %s nor %s exists", ini_file, default_file);

    const auto defaults = read_file(default_file);
    if (!defaults) quit_fmt("error: can't open %s for reading", default_file);
    if (!write_file(ini_file, *defaults, {.owner_only = true})) quit_fmt("error: can't open %s for writing", ini_file);
}

void find_library() {
    const std::string root = cut(IniFile(ini_file).text("Base", "LibPath", "lib"), LONGEST_LIBRARY_PATH);
    if (root.empty()) quit("LibPath shouldn't be empty in CAVRUND.INI");
    // Has to precede the lines below, which build on the directory names that it sets.
    open_library(root);
    CAVRUND_DIR_XTRA_FONT = path_build(CAVRUND_DIR_XTRA, "font");
    for (const std::string& directory : {CAVRUND_DIR_SCPT, CAVRUND_DIR_TEXT, CAVRUND_DIR_USER, CAVRUND_DIR_XTRA,
                                         CAVRUND_DIR_GAME, CAVRUND_DIR_XTRA_FONT}) {
        validate_dir(directory);
    }
    // create_terminal falls back on this font when a configured one will not load.
    validate_file(path_build(CAVRUND_DIR_XTRA_FONT, DEFAULT_FONT));
}

} // namespace

void init_stuff() {
    ini_file = named_after_program(".ini");
    if (!check_file(ini_file)) copy_default_ini();
    validate_file(ini_file);
    find_library();
}
