// A fixture that plays the server for the whole way from the start of the client into the game.
#pragma once

#include "model/account.h"
#include "model/launch.h"
#include "session/client.h"
#include "support/handshake_replies.h"
#include "support/rig.h"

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
