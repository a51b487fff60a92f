/*
 * Opens the connection, introduces the player and the client, and interprets the server's reply.
 * The contact goes out and the reply comes in through one local buffer; the socket and any bytes
 * behind the reply are then handed to the network layer for the handshake. What the reply tells
 * about the server is stored in globals before a refusal ends the program.
 */
#include "session/contact.h"

#include "core/features.h"
#include "core/log.h"
#include "core/site.h"
#include "core/version.h"
#include "model/account.h"
#include "model/map.h"
#include "model/server.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/sockbuf.h"
#include "platform/sockets.h"
#include "session/answers.h"
#include "term/window_hooks.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace {

constexpr uint32_t CONTACT_MAGIC = 12345;
constexpr uint16_t CONTACT_VERSION = 0x4580;
// Stands in the place of the version number and announces that six version fields come after the
// main part.
constexpr uint16_t CONTACT_VERSION_FOLLOWS = 0xFFFF;
constexpr uint8_t CONTACT_FILLER = 0xFF;
constexpr size_t CONTACT_BUFFER_SIZE = 8192;
constexpr int CONTACT_SECONDS = 10;

enum ContactStatus {
    CONTACT_OK = 0,
    CONTACT_OUTDATED = 1,
    CONTACT_GAME_FULL = 2,
    CONTACT_ACCEPTED = 3,
    CONTACT_ALREADY_CONNECTED = 4,
    CONTACT_NICK_IN_USE = 8,
    CONTACT_BAD_NAME = 10,
    CONTACT_MEMBERS_ONLY = 11,
    CONTACT_BANNED = 12,
    CONTACT_UNKNOWN_VERSION = 13,
};

// The address is printed right after the text, so a text that has one must end with a space; the
// empty default prints nothing.
struct Refusal {
    ContactStatus status;
    std::string_view text;
    std::string_view address = "";
};

constexpr Refusal REFUSALS[]{
    {CONTACT_OUTDATED, "Your client is outdated. Please get the latest one from ", DOWNLOAD_ADDRESS},
    {CONTACT_GAME_FULL, "Sorry, the game is full.  Try again later."},
    {CONTACT_ALREADY_CONNECTED, "There is already another character from this user/machine on the server."},
    {CONTACT_NICK_IN_USE, "That nickname is already in use.  If it is your nickname, wait 30 seconds and try again."},
    {CONTACT_BAD_NAME, "The server didn't like your nickname, realname, or hostname."},
    {CONTACT_MEMBERS_ONLY, "Sorry, the server is for members only.  Please retry with name 'guest'."},
    {CONTACT_BANNED, "You are temporarily banned from connecting to this server!"},
    {CONTACT_UNKNOWN_VERSION,
     "Server responds 'Unknown client version'. Server might be outdated or client is invalid. Latest client is at ",
     DOWNLOAD_ADDRESS},
};

// A version without a value means that the server did not report one.
struct ContactReply {
    uint8_t status = CONTACT_OK;
    int32_t creation_flags = 0;
    std::optional<version_type> version;
};

void send_contact(sockbuf_t& buffer, std::string_view local_host) {
    const bool tells_version = server_protocol > 1;
    Packet_printf(buffer, "%u%s%hu%c%s%s%hu", CONTACT_MAGIC, real_name, GetPortNum(buffer.sock), CONTACT_FILLER, nick,
                  local_host, tells_version ? CONTACT_VERSION_FOLLOWS : CONTACT_VERSION);
    if (tells_version) {
        const version_type& own = CLIENT_VERSION;
        Packet_printf(buffer, "%d%d%d%d%d%d", own.major, own.minor, own.patch, own.extra, own.branch, own.build);
    }

    // Both parts have been collected in the buffer by now and leave in a single write.
    if (DgramWrite(buffer.sock, buffer.buf) < 0) quit("Couldn't send contact information\n");
    // The same buffer receives the reply next, so the sent bytes must be gone from it.
    Sockbuf_clear(buffer);
}

// Runs again each time more bytes arrive. A try that finds too few may leave `reply` half filled,
// which does no harm, as contact_server uses it only once the answer is whole.
int read_contact_reply(sockbuf_t& buffer, ContactReply& reply) {
    constexpr int32_t VERSION_FOLLOWS = 0x02;

    PacketReader packet(buffer);
    int32_t unused;
    if (packet.read("%c%c%d%d", unused, reply.status, unused, reply.creation_flags) &&
        (reply.creation_flags & VERSION_FOLLOWS)) {
        version_type& its = reply.version.emplace();
        packet.read("%d%d%d%d%d%d", its.major, its.minor, its.patch, its.extra, its.branch, its.build);
        // The bit describes the packet, not character creation, so it is taken out before the
        // flags are passed on: 0x07 becomes 0x05.
        reply.creation_flags &= ~VERSION_FOLLOWS;
    }
    return packet.status();
}

void learn_about_server(const ContactReply& reply) {
    constexpr version_type ASSUMED_VERSION{4, 5, 8};

    char_creation_flags = reply.creation_flags;
    server_version = reply.version.value_or(ASSUMED_VERSION);

    // Only a version that the server reported counts here, not the assumed one. Without it the map
    // goes back to MAP_HEIGHT.
    const bool knows_big_map = reply.version && server_has(feature::big_map);
    if (!knows_big_map && screen_hgt != MAP_HEIGHT) set_map_height(MAP_HEIGHT);
}

// Takes an int because the status is a raw byte from the server and need not be in the enum: 5 has
// no row and ends in the numbered message.
void quit_if_refused(int status) {
    if (status == CONTACT_OK || status == CONTACT_ACCEPTED) return;

    for (const Refusal& refusal : REFUSALS) {
        if (refusal.status == status) quit_fmt("%s%s", refusal.text, refusal.address);
    }
    quit_fmt("Connection failed with status %d.", status);
}

} // namespace

void contact_server(std::string_view local_host) {
    Socket socket = CreateClientSocket(server_name, cfg_game_port);
    if (!socket) quit("That server either isn't up, or you mistyped the hostname.\n");

    sockbuf_t buffer;
    Sockbuf_init(buffer, socket.fd(), CONTACT_BUFFER_SIZE, SOCKBUF_READ | SOCKBUF_WRITE);
    send_contact(buffer, local_host);

    ContactReply reply;
    // The ten seconds cover the whole reply, not each read. A connection closed by the server does
    // not get here, since await_answer quits by itself.
    if (await_answer([&] { return read_contact_reply(buffer, reply); }, buffer, CONTACT_SECONDS) != Answer::whole) {
        quit("Server didn't respond!\n");
    }
    learn_about_server(reply);
    quit_if_refused(reply.status);

    if (Net_init(std::move(socket)) < 0) quit("Network initialization failed!\n");
    // The last read may have gone past the end of the reply. Those bytes belong to the handshake
    // and would be lost with the local buffer.
    Sockbuf_write(rbuf, buffer.unread());
}
