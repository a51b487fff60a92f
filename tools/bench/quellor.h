// The installed release build, without audio, playing in the stand-in's town with the big map.
#pragma once

#include "bench/contestant.h"
#include "standin/game.h"

class Quellor : public Contestant {
public:
    Quellor();

    /// Sets up the program folder so that all eight windows are shown, and each of them shows something.
    static void configure();
    static std::vector<std::string> command(int port);

    void await_key() override;
    void attend() override;
    std::string map_bytes(int map) const override;

    // These send `count` packets, no two of them alike.
    void send_messages(int count);
    void send_mixed_packets(int count);

    /// Returns when all that has been sent is handled.
    void catch_up();

private:
    /// Reads one packet and answers it, unless it is the probe key's. Gives its code.
    Code serve();

    void send_message(int number);
    void send_mixed_packet(int number);

    Roster roster{{"Tester"}};
    std::optional<Game> game;
    int packets_sent = 0;
    bool ping_answered = false;
};
