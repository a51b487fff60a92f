// What a server of version 4.5.8 says on the way into the game.
#pragma once

#include "net/packet_codes.h"
#include "support/wire.h"

#include <optional>

inline std::string contact_reply(int status = 0) {
    return packet(255, status, i32{0}, i32{3}, i32{4}, i32{5}, i32{8}, i32{0}, i32{0}, i32{0});
}

inline std::string verify_reply() { return packet(PKT_REPLY, PKT_VERIFY, 122, 0, i32{0}); }

/// The races Human and Elf, the class Warrior, and no traits.
inline std::string setup_block(std::string_view motd = "Welcome!", std::optional<int> motd_length = std::nullopt) {
    // By default the announced length matches the text. A motd_length given by a test is announced
    // instead, while motd itself still follows in full.
    return packet(i32{motd_length.value_or(motd.size())}, i16{200}, 2, 1, 0, i32{0}, //
                  raw{"222222"}, "Human", i32{1}, raw{"/32222"}, "Elf", i32{1},      //
                  raw{"722222"}, "Warrior", 118, 0, 0, 0, 0, 0, raw{motd});
}

inline std::string server_flags(int type = 0, int sflags1 = 2) {
    // On the wire sflags1 comes before type, the reverse of the parameters.
    return packet(PKT_LOGIN, i32{0}, i32{77}, i32{sflags1}, i32{type});
}

inline std::string listed(std::string_view name, int mode = 0, std::string_view location = "", int race = 1) {
    return packet(PKT_LOGIN, i16{mode}, "\377wx", name, i16{12}, i16{race}, i16{0}, location);
}

inline std::string end_of_list() { return listed(""); }
inline std::string play_reply() { return packet(PKT_REPLY, PKT_PLAY, 122); }

// Each of these three streams begins with the one before it, in the order of the handshake, so a
// test can send everything up to a stage in one go. play_reply() is part of none of them.
inline std::string up_to_login() { return contact_reply() + verify_reply() + setup_block(); }
inline std::string up_to_overview() { return up_to_login() + server_flags() + listed("Bob") + end_of_list(); }
inline std::string up_to_play() { return up_to_overview() + packet(0); }
