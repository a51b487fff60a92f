/*
 * Receives the setup data in the order in which it arrives: header, races, classes, traits,
 * message of the day. The header's counts and length say how much to read of each part, so the
 * calls in Net_setup cannot be reordered. Every record is awaited separately, through the
 * read_record overload for its type. Any failure quits, so the tables are complete when Net_setup
 * returns.
 */
#include "session/setup_block.h"

#include "core/features.h"
#include "core/log.h"
#include "model/player.h"
#include "model/server.h"
#include "net/codec.h"
#include "net/connection.h"
#include "platform/ticks.h"
#include "session/answers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Added to the stat adjustments on the wire, to keep them positive.
constexpr int ADJUSTMENT_BIAS = 50;

struct SetupHeader {
    int32_t motd_len = 0;
    int16_t frames_per_second = 0;
    uint8_t max_race = 0;
    uint8_t max_class = 0;
    uint8_t max_trait = 0;
};

// The bias comes off only when a byte was read. With a bias of 50, 53 on the wire means +3 and 47
// means -3.
void read_stats(PacketReader& packet, std::array<int, STAT_COUNT>& stats, int bias) {
    for (int& stat : stats) {
        if (packet.read("%c", stat)) stat -= bias;
    }
}

void read_record(PacketReader& packet, SetupHeader& header) {
    int32_t setup_size;
    packet.read("%d%hd%c%c", header.motd_len, header.frames_per_second, header.max_race, header.max_class);
    if (server_has(feature::traits)) packet.read("%c", header.max_trait);
    // Read only to get past it, so that the first race starts at the right byte.
    packet.read("%d", setup_size);
}

void read_record(PacketReader& packet, player_race& race) {
    read_stats(packet, race.r_adj, ADJUSTMENT_BIAS);
    packet.read("%s%d", race.title, race.choice);
}

void read_record(PacketReader& packet, player_class& pclass) {
    read_stats(packet, pclass.c_adj, ADJUSTMENT_BIAS);
    packet.read("%s", pclass.title);
    if (server_has(feature::recommended_stats)) read_stats(packet, pclass.min_recommend, 0);
}

void read_record(PacketReader& packet, player_trait& trait) { packet.read("%s%d", trait.title, trait.choice); }

void quit_unless_whole(Answer answer) {
    if (answer == Answer::unreadable) quit("Can't read all of setup data");
    if (answer != Answer::whole) quit("No setup info received");
}

Answer await_record(auto& record) {
    return await_answer([&] {
        PacketReader packet(rbuf);
        read_record(packet, record);
        return packet.status();
    });
}

SetupHeader await_header() {
    SetupHeader header;
    const Answer answer = await_record(header);
    // Needs its own check, since quit_unless_whole would report a malformed header as one that
    // never came.
    if (answer == Answer::malformed) quit("Can't read setup info from reliable data buffer");
    quit_unless_whole(answer);
    return header;
}

template <class Record>
std::vector<Record> await_table(int size) {
    std::vector<Record> table(size);
    for (Record& record : table) quit_unless_whole(await_record(record));
    return table;
}

/// All of it is read, but no more is kept than fits on the screen.
std::string await_motd(int length) {
    constexpr size_t CAPACITY = MOTD_LINES * MOTD_LINE_LENGTH;

    std::string motd;
    while (length > 0) {
        quit_unless_whole(await_bytes());
        // Never takes more than the message has left, because the bytes behind it belong to what
        // follows. With length 100 and 60 bytes unread, it takes 60 now and at most 40 next.
        const std::string_view piece = rbuf.unread().substr(0, length);
        // Once the text is full this adds nothing, but the bytes are still consumed below.
        motd += piece.substr(0, CAPACITY - motd.size());
        rbuf.ptr += piece.size();
        length -= piece.size();
    }
    return motd;
}

} // namespace

void Net_setup() {
    const SetupHeader header = await_header();
    Setup.frames_per_second = header.frames_per_second;
    // The server can raise the client's frame rate here, but not lower it.
    if (header.frames_per_second > cfg_client_fps()) set_client_fps(header.frames_per_second);

    race_info = await_table<player_race>(header.max_race);
    class_info = await_table<player_class>(header.max_class);
    trait_info = await_table<player_trait>(header.max_trait);
    // Without traits the table still gets one entry, so index 0 is valid.
    if (trait_info.empty()) trait_info.push_back({.title = "N/A"});

    Setup.motd = await_motd(header.motd_len);
}
