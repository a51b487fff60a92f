// The colours and symbols that the player wants in place of the server's, sent when play starts.
#pragma once

#include <array>
#include <cstdint>

/// Zero leaves the server's choice.
struct client_setup_t {
    std::array<uint8_t, 127> u_attr, u_char;  // flavours of unknown items
    std::array<uint8_t, 256> f_attr, f_char;  // map features
    std::array<uint8_t, 1024> k_attr, k_char; // object kinds
    std::array<uint8_t, 1152> r_attr, r_char; // monster races
};

inline client_setup_t Client_setup;
