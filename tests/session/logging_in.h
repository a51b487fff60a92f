// A fixture that plays the server for the whole way from the start of the client into the game.
#pragma once

#include "model/account.h"
#include "model/launch.h"
#include "session/client.h"
#include "support/rig.h"

inline std::string contact_reply(int status = 0) {
    return packet(255, status, i32{0}, i32{3}, i32{4}, i32{5}, i32{8}, i32{0}, i32{0}, i32{0});
}

inline std::string verify_reply() { return packet(PKT_REPLY, PKT_VERIFY, 122, 0, i32{0}); }

/// The races Human and Elf, the class Warrior, and no traits.
inline std::string setup_block(std::string_view motd = "Welcome!", std::optional<int> motd_length = std::nullopt) {
    return packet(i32{motd_length.value_or(motd.size())}, i16{200}, 2, 1, 0, i32{0}, //
                  raw{"222222"}, "Human", i32{1}, raw{"/32222"}, "Elf", i32{1},      //
                  raw{"722222"}, "Warrior", 118, 0, 0, 0, 0, 0, raw{motd});
}

inline std::string server_flags(int type = 0, int sflags1 = 2) {
    return packet(PKT_LOGIN, i32{0}, i32{77}, i32{sflags1}, i32{type});
}

inline std::string listed(std::string_view name, int mode = 0, std::string_view location = "", int race = 1) {
    return packet(PKT_LOGIN, i16{mode}, "\377wx", name, i16{12}, i16{race}, i16{0}, location);
}

inline std::string end_of_list() { return listed(""); }
inline std::string play_reply() { return packet(PKT_REPLY, PKT_PLAY, 122); }

class LoggingIn : public Rig {
protected:
    LoggingIn() {
        use_shipped("scpt");
        library_path = library_file("");
        real_name = "PLAYER";
        nick = "ann";
        pass = "pw";
    }

    void launch() {
        start([address = "127.0.0.1:" + std::to_string(listen())] { client_init(address, true); });
    }

    /// Up to the client's request for the character list.
    void reach_login() {
        launch();
        server.send_bytes(contact_reply() + verify_reply() + setup_block());
        server.received();
    }

    void reach_overview(const std::string& flags_and_characters) {
        reach_login();
        server.send_bytes(flags_and_characters + end_of_list());
    }
};
