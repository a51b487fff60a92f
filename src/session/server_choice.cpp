/*
 * Settles which game server to connect to, either from a given text or by asking. get_server_name
 * starts the scripts first, because they both display the downloaded list and look up the chosen
 * entry. A missing list, a refusal or a failed lookup all come back as no address and lead to the
 * typed prompt. A listed entry replaces host and port, whereas a typed name leaves the port alone.
 */
#include "session/server_choice.h"

#include "console/inkey.h"
#include "console/line_editor.h"
#include "console/print.h"
#include "core/log.h"
#include "core/site.h"
#include "core/text.h"
#include "dialogs/list_prompt.h"
#include "model/launch.h"
#include "model/server.h"
#include "platform/sockets.h"
#include "script/host.h"
#include "term/term.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

struct Address {
    std::string host;
    int port;
};

/// A text with several colons is all host.
Address parse_address(std::string_view text, int default_port) {
    if (std::ranges::count(text, ':') != 1) return {std::string(text), default_port};

    // Taking the host comes first, because it moves text on to the port: "host:4000" gives "host"
    // and 4000.
    const std::string host(take_until(text, ':'));
    return {host, leading_number(text)};
}

void set_server(const Address& address) {
    server_name = cut(address.host, MAX_SHORT_TEXT);
    cfg_game_port = address.port;
}

Socket connect_to_meta_server() {
    prt("Connecting to metaserver for server list....", 1, 1);
    Term_fresh();

    // The player's own meta server is tried first and the default one only after it fails.
    // Term_fresh puts each message on the screen before the next attempt starts.
    if (!meta_address.empty()) {
        const auto [host, port] = parse_address(meta_address, META_SERVER_PORT);
        if (Socket socket = CreateClientSocket(host, port)) return socket;

        prt("Failed to connect to used-specified meta server.", 2, 1);
        prt("Trying to connect to default metaserver instead....", 3, 1);
        Term_fresh();
    }
    return CreateClientSocket(std::string(DEFAULT_META_SERVER), META_SERVER_PORT);
}

/// Only the scripts know what the list says; empty when there is none to be had.
std::string fetch_server_list() {
    constexpr size_t LIST_SIZE = 80191;

    const Socket socket = connect_to_meta_server();
    if (!socket) {
        prt("Failed to connect to meta server.", 2, 1);
        Term_fresh();
        return "";
    }
    return std::string(until_nul(SocketRead(socket.fd(), LIST_SIZE)));
}

/// The entry's index; none when the player would rather type a name.
std::optional<int> ask_for_entry(const std::string& list) {
    Term_clear();
    const auto shown = call_lua("meta_display", {list}, "d");
    // A script call without a result counts as zero entries; the player can still quit or go on to
    // type a name.
    const int entries = shown ? std::get<int>(shown->front()) : 0;

    hide_cursor();
    for (;;) {
        const int key = inkey();
        if (key == ESCAPE) quit();
        if (key == 'Q') return std::nullopt;
        if (const auto entry = lettered_entry(key, entries)) return entry;
    }
}

std::optional<Address> choose_listed_server() {
    const std::string list = fetch_server_list();
    const auto index = list.empty() ? std::nullopt : ask_for_entry(list);
    // The "sd" has to match the types taken out below: a string for the host, then an int for the
    // port.
    const auto entry = index ? call_lua("meta_get", {list, *index}, "sd") : std::nullopt;
    if (!entry) return std::nullopt;
    return Address{std::get<std::string>(entry->at(0)), std::get<int>(entry->at(1))};
}

bool enter_server_name() {
    constexpr int FIELD_LENGTH = 80;
    Term_clear();
    prt("Enter the server name you want to connect to (ESCAPE to quit): ", 3, 1);
    move_cursor(5, 1);
    server_name = DEFAULT_GAME_SERVER;
    return askfor_aux(server_name, FIELD_LENGTH);
}

} // namespace

// The present cfg_game_port serves as the default, so a text without a port leaves it unchanged.
void set_server_address(std::string_view address) { set_server(parse_address(address, cfg_game_port)); }

bool get_server_name() {
    init_lua();

    const auto listed = choose_listed_server();
    if (!listed) return enter_server_name();

    set_server(*listed);
    return true;
}
