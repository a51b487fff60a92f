// The two programs that Quellor is measured against.
#pragma once

#include "bench/contestant.h"

class Xterm : public Contestant {
public:
    Xterm();

    std::string map_bytes(int map) const override;
};

class BareLoop : public Contestant {
public:
    BareLoop();

    static std::vector<std::string> command(int port);
};
