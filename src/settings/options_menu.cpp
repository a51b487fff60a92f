/*
 * Shows the options menu and starts the page or command that belongs to each key. run_menu() loops
 * until a leave key, and run_command() returns to it when a page is done, so the menu is drawn
 * afresh after every command. do_cmd_options() wraps that loop: it notes the experience settings
 * beforehand, and once the menu is closed it brings the keymap, the sidebar and the server up to
 * date in one go.
 */
#include "settings/options_menu.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/keymap.h"
#include "console/labels.h"
#include "console/menu_screen.h"
#include "console/top_line.h"
#include "dialogs/shared_keys.h"
#include "dialogs/text_fields.h"
#include "files/pref_dumps.h"
#include "files/pref_files.h"
#include "model/options.h"
#include "net/senders.h"
#include "settings/account.h"
#include "settings/fonts.h"
#include "settings/option_page.h"
#include "settings/pack_installer.h"
#include "settings/window_flags.h"
#include "term/term.h"
#include "term/window_hooks.h"
#include "view/sidebar.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace {

// Shared by the menu's last line and the file prompts, which use the row directly above it.
constexpr int PROMPT_ROW = 21;

constexpr Label MENU[]{
    {2, 0, TERM_L_GREEN, "Quellor options"},
    {4, 3, TERM_WHITE, "(\377y1\377w) User Interface Options 1"},
    {5, 3, TERM_WHITE, "(\377y2\377w) User Interface Options 2"},
    {6, 3, TERM_WHITE, "(\377y3\377w) Audio Options"},
    {7, 3, TERM_WHITE, "(\377y4\377w) Game-Play Options 1"},
    {8, 3, TERM_WHITE, "(\377y5\377w) Game-Play Options 2"},
    {9, 3, TERM_WHITE, "(\377yw\377w) Window Flags"},
    {10, 3, TERM_WHITE, "(\377ys\377w) Save Options & Flags"},
    {11, 3, TERM_WHITE, "(\377yl\377w) Load Options & Flags"},
    {13, 3, TERM_WHITE, "(\377yf\377w) Window Fonts and Visibility"},
    {14, 3, TERM_WHITE, "(\377yc\377w) Cycle all font sizes at once (tap multiple times)"},
    {15, 3, TERM_SLATE, "(Fonts and window visibility are saved automatically on quitting via CTRL+X)"},
    {18, 3, TERM_WHITE, "(\377UA\377w) Account Options"},
    {19, 3, TERM_WHITE, "(\377UI\377w) Install sound/music pack from 7z-file you placed in your Quellor folder"},
    {PROMPT_ROW, 0, TERM_L_GREEN, "Command: "},
};

std::optional<std::string> ask_options_file(std::string_view title) {
    return ask_settings_file(title, PROMPT_ROW - 1, TERM_YELLOW, ".opt");
}

void save_options() {
    const auto name = ask_options_file("Command: Save an options file");
    // No name means that the player gave up the prompt, which is not an error and brings no
    // message.
    if (name && !options_dump(*name)) c_msg_print("\377ySaving the options failed!");
}

void load_options() {
    if (const auto name = ask_options_file("Command: Load an options file")) process_pref_file(*name);
}

// Each case returns, so the code after the switch is reached just by keys that have no entry here.
void run_command(int key) {
    switch (key) {
    case '1': return do_cmd_options_aux(PAGE_INTERFACE_1, "User Interface Options 1");
    case '2': return do_cmd_options_aux(PAGE_INTERFACE_2, "User Interface Options 2");
    case '3': return do_cmd_options_aux(PAGE_AUDIO, "Audio Options");
    case '4': return do_cmd_options_aux(PAGE_GAME_PLAY_1, "Game-Play Options 1");
    case '5': return do_cmd_options_aux(PAGE_GAME_PLAY_2, "Game-Play Options 2");
    case 'w': return do_cmd_options_win();
    case 's': return save_options();
    case 'l': return load_options();
    case 'f': return do_cmd_options_fonts();
    // Returns straight to the menu, so tapping the key again moves on by another font set.
    case 'c': return window_hooks.change_font(NEXT_FONT_SET);
    case 'A': return do_cmd_options_acc();
    case 'I': return do_cmd_options_install_audio_packs();
    }
    if (!screenshot_or_chat_key(key)) bell();
}

void run_menu() {
    // Its lifetime ends with this function, so the menu screen is finished with before
    // do_cmd_options() has the sidebar drawn.
    const MenuScreen menu;
    for (;;) {
        Term_clear();
        draw_labels(MENU);
        const int key = inkey();
        if (is_leave_key(key)) return;
        run_command(key);
    }
}

/// The options that decide how the sidebar shows experience.
auto experience_style() { return std::tuple(c_cfg.exp_need, c_cfg.exp_bar, c_cfg.font_map_solid_walls); }

} // namespace

void do_cmd_options() {
    // The tuple holds copies of the three values, so later changes to c_cfg do not alter it and
    // the comparison below can notice them.
    const auto style_before = experience_style();
    run_menu();

    // Done on every exit, even if nothing was changed.
    keymap_init();
    // Level and experience are drawn again only if one of the three settings differs. Setting an
    // option and then setting it back draws nothing.
    if (experience_style() != style_before) prt_level();
    // One message covers all pages visited, instead of one for each switch that was flipped.
    Send_options();
}
