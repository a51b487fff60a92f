/*
 * Builds the state that client code needs when no front end is there: terminals in static storage,
 * hooks for the window layer, default options, keymaps and random numbers from a fixed seed. The
 * library on disk is prepared separately. There create_library has to come first, since
 * copy_shipped writes below the paths it sets.
 */
#include "support/surroundings.h"

#include "console/keymap.h"
#include "core/colours.h"
#include "core/random.h"
#include "core/version.h"
#include "model/options.h"
#include "platform/library.h"
#include "term/term.h"
#include "term/window_hooks.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::array<term, TERM_COUNT> terminals;

void open_terminals(int (*requests)(int request, int value)) {
    // Counts down so that terminal 0 is activated last and remains the active one.
    for (int i = TERM_COUNT - 1; i >= 0; i--) {
        term* t = cav_term[i] = &terminals[i];
        term_init(t, 80, 24);
        t->soft_cursor = t->no_total_erase_on_wipe = true;
        t->attr_blank = TERM_WHITE;
        t->xtra_hook = requests;
        Term_activate(t);
    }

    window_hooks.event_descriptor = [] { return 0; };
    window_hooks.resize_main_window = [](int cols, int rows) {
        const ActiveTerm main(cav_term[0]);
        Term_resize(cols, rows);
    };
}

} // namespace

void set_up_client(int (*terminal_requests)(int request, int value)) {
    open_terminals(terminal_requests);
    version_build();
    reset_options();
    keymap_init();
    Rand_quick = false;
    // The fixed seed gives each run the same random numbers, so tests that draw them can be
    // repeated.
    Rand_state_init(1234);
}

void create_library(const std::string& root) {
    init_file_paths(root);
    for (const char* folder : {"scpt", "text", "user", "game", "xtra/font", "xtra/sound", "xtra/music"})
        fs::create_directories(CAVRUND_DIR + folder);
}

void copy_shipped(std::string_view folder) {
    fs::copy(fs::path(SOURCE_DIR) / "lib" / folder, fs::path(CAVRUND_DIR) / folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}
