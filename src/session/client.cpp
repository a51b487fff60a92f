/*
 * Takes the program in one straight line from preparation through server choice, account, contact,
 * login and character creation into the main loop. The steps hand their results on mostly through
 * globals such as server_name, nick and pass, so their order matters. A step that cannot go on
 * quits the program instead of returning an error to the caller.
 */
#include "session/client.h"

#include "console/keymap.h"
#include "core/log.h"
#include "core/text.h"
#include "dialogs/pager.h"
#include "files/startup_files.h"
#include "lore/lists.h"
#include "model/account.h"
#include "model/lag.h"
#include "model/launch.h"
#include "model/options.h"
#include "model/server.h"
#include "model/windows.h"
#include "net/connection.h"
#include "net/packet_codes.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/program.h"
#include "platform/sockets.h"
#include "receive/table.h"
#include "script/host.h"
#include "session/account_screen.h"
#include "session/answers.h"
#include "session/big_map_offer.h"
#include "session/contact.h"
#include "session/creation.h"
#include "session/duties.h"
#include "session/fallback_hooks.h"
#include "session/handshake.h"
#include "session/login.h"
#include "session/main_loop.h"
#include "session/server_choice.h"
#include "session/setup_block.h"
#include "session/sound_start.h"
#include "term/keys.h"
#include "term/term.h"

#include <string>

namespace {

// For failures after the connection is up. The clean-up has to come first, because quit does not
// return.
[[noreturn]] void hang_up_and_quit(std::string_view reason) {
    Net_cleanup();
    quit(reason);
}

void init_stuff() {
    // A path that is already set wins over the environment, and "lib" serves only when both are
    // empty.
    if (library_path.empty()) library_path = environment_value("QUELLOR_PATH");
    if (library_path.empty()) library_path = "lib";
    open_library(library_path);
    for (const auto& dir : {CAVRUND_DIR_SCPT, CAVRUND_DIR_TEXT, CAVRUND_DIR_USER, CAVRUND_DIR_GAME}) validate_dir(dir);
}

void prepare_client() {
    install_fallback_hooks();
    Receive_init();
    install_key_wait_duties();

    init_stuff();
    init_lua();
    init_sound();
    init_monster_list();
    init_kind_list();
    init_artifact_list();
}

void choose_server(std::string_view address, std::string_view local_host) {
    if (!address.empty()) {
        set_server_address(address);
    } else if (!get_server_name()) {
        quit("No server specified.");
    }

    // Placed after both branches, so it covers a given address as well as one picked from the
    // list.
    if (server_name == "localhost") server_name = local_host;
}

void identify_account(bool known) {
    if (!known) get_char_name();
    // Has to follow the account screen, which edits the plain text, and precede Net_verify, which
    // is given the result.
    if (server_protocol > 1) pass = my_memfrob(pass);
    // "bob" becomes "Bob". An empty name has no first letter to write to.
    if (!nick.empty()) nick[0] = to_upper(nick[0]);
}

/// All the screens between the set-up and the request to play.
void prepare_character() {
    // Declared first so that it covers the key waits of the screens below; a PKT_REPLY that
    // arrives during one of them stays in rbuf.
    const KeptAnswers kept{PKT_REPLY};

    const int login_answer = Net_login();
    // Comes before the tests of c_cfg below, so that they see the player's saved options.
    initialize_main_pref_files();
    offer_big_map();
    if (c_cfg.overview_startup) csheet_page = SHEET_GRID;
    if (login_answer == LOGIN_NEEDS_CREATION) get_char_info();

    keymap_init();
    if (!skip_motd) show_motd();
    Term_clear();
}

} // namespace

void client_init(std::string_view server, bool skip) {
    prepare_client();

    const std::string local_host = GetLocalHostName();
    choose_server(server, local_host);
    identify_account(skip);

    contact_server(local_host);
    if (Net_verify(real_name, nick, pass) < 0) hang_up_and_quit("Network verify failed!\n");
    Net_setup();
    prepare_character();
    if (Net_start() < 0) hang_up_and_quit("Network start failed!\n");

    Term_flush();
    lagometer_enabled = true;
    Input_loop();

    // The loop ends only when the connection fails, and has warned of it. An empty reason is a silent failure.
    hang_up_and_quit("");
}
