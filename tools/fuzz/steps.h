// A fuzzer's input is a row of steps, each a line "@@", a letter for its kind, and any bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The kinds that mean the same to both fuzzers; each has more of its own.
enum : char {
    SERVER_SENDS = 'S',
    PLAYER_TYPES = 'K', // all at once, like a macro
    TIME_PASSES = 'T',  // a tenth of a second for each byte
};

struct Step {
    char kind;
    std::string bytes;
};

using Steps = std::vector<Step>;

Steps steps_in(std::string_view input);
std::string input_of(const Steps& steps);

// For writing seeds. Each packet and each key is a step of its own, so that others can come between them.
Steps sent(const std::vector<std::string>& packets);
Steps typed(std::string_view keys);
Steps operator+(Steps first, const Steps& second);

/// Changes a few steps, or brings some in from the seeds, most often from the first.
void mutate(Steps& steps, const std::vector<Steps>& seeds, unsigned random_seed);
