// The signals that ask the program to end.
#pragma once

#include <csignal>

/// While it lives, SIGINT and SIGTERM end the program on the spot, and with it any process that it has forked.
class FatalSignals {
public:
    FatalSignals();
    FatalSignals(const FatalSignals&) = delete;
    ~FatalSignals();

private:
    struct sigaction on_interrupt, on_terminate;
};
