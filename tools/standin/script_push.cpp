/*
 * Runs the exchange that updates one script. It opens with a request for the client's checksum;
 * when the answer differs from checksum(script), the transfer is announced. From then on each
 * acknowledgement moves it one step: the first brings the data, the second the end, and later ones
 * nothing. Uploads by the client are refused.
 */
#include "standin/script_push.h"

#include "standin/commands.h"

namespace {

enum Step { data = 1, end, check, ack, error, sum, init };

constexpr int transfer_id = 1;
constexpr std::string_view script_name = "scpt/server.lua";
constexpr std::string_view script = "-- Sent by the stand-in server.\n"
                                    "c_msg_print(\"Greetings from a script that the stand-in server sent.\")\n";
static_assert(script.size() <= 256, "the script travels in one block");

// For the single byte 97 the total is 98, and the result is 196 << 16 | 98 = 12845154.
int checksum(std::string_view bytes) {
    constexpr uint32_t modulus = 65521;

    uint32_t total = 1;
    for (unsigned char byte : bytes) total = (total + byte) % modulus;
    return (2 * total % modulus) << 16 | total;
}

void send_next_step(Game& game) {
    switch (game.script_steps_acknowledged++) {
    case 0: game.link.send(PKT_FILE, "bhh", data, transfer_id, script.size()); return game.link.write_raw(script);
    case 1: return game.link.send(PKT_FILE, "bh", end, transfer_id);
    }
}

} // namespace

void begin_script_push(Game& game) { game.link.send(PKT_FILE, "bhs", check, transfer_id, script_name); }

void continue_script_push(Game& game, const Fields& head) {
    Link& link = game.link;
    switch (head[0]) {
    case sum:
        if (link.read("d")[0] != checksum(script)) link.send(PKT_FILE, "bhs", init, transfer_id, script_name);
        break;
    case ack: send_next_step(game); break;
    case check:
    case init:
        link.read("s");
        // Carries the client's own transfer number, not transfer_id.
        link.send(PKT_FILE, "bh", error, head[1]);
        decline(game, "uploads");
        break;
    case data:
        // Reads past the refused block, so that the next packet is found where it starts.
        for (int left = link.read("h")[0]; left > 0; left--) link.read_byte();
        break;
    }
}
